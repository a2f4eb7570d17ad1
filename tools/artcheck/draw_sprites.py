#!/usr/bin/env python3
# Writes every puzzle sprite into assets/sprites, the animation clips into assets/animations and the level
# palettes into assets/sprites/palettes.json. Run from anywhere: python3 tools/artcheck/draw_sprites.py
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import animations  # noqa: E402
import editor  # noqa: E402
import hazards  # noqa: E402
import helpers  # noqa: E402
import player  # noqa: E402
import readme  # noqa: E402
import tiles  # noqa: E402
import ui  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

# Level palettes: wall, paint, character and enemy colours. Walls and paint are drawn in white and greys and
# tinted with these. Each palette keeps paint light, walls mid and floor dark, so it reads in greyscale too:
# paint against floor at least 4.5 : 1 in luminance contrast, paint against walls 2.5 : 1, walls against floor
# 2 : 1, and paint against the enemy colour 1.4 : 1.
PALETTES = [
    ("midnight", "#5866A8", "#FF9AD0", "#FFE45C", "#FF5A3C"),
    ("harbour", "#4D7A99", "#FFD447", "#FFFFFF", "#FF5A4E"),
    ("sandstone", "#8C6F4E", "#5FE3F2", "#FFFFFF", "#FF5A3C"),
    ("graphite", "#6C7180", "#B8F060", "#FFC94D", "#FF7043"),
    ("moss", "#557560", "#A8E8FF", "#FFE45C", "#FF6A3D"),
]


def rgba(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


def write_palettes(path):
    data = []
    for name, wall, fill, pl, enemy in PALETTES:
        data.append({"name": name, "wallColor": rgba(wall), "fillColor": rgba(fill), "playerColor": rgba(pl),
                     "enemyColor": rgba(enemy), "hex": {"wall": wall, "fill": fill, "player": pl, "enemy": enemy}})
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=2)
        out.write("\n")


def main():
    sprites = os.path.join(ASSETS, "sprites")
    written = []
    for module in (tiles, hazards, helpers, player, ui, editor):
        written += module.draw(sprites)
    write_palettes(os.path.join(sprites, "palettes.json"))
    clips = animations.write_all(os.path.join(ASSETS, "animations"))
    readme.write_sprites_readme(sprites, written)
    readme.write_animations_readme(os.path.join(ASSETS, "animations"), animations.clips())
    print(f"{len(written)} sprites, {len(clips)} clips")


if __name__ == "__main__":
    main()
