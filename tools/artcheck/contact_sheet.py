#!/usr/bin/env python3
# Renders the sprites to PNG for a look by eye: a contact sheet of every sprite and a mock-up of a level at
# phone size, with palette tints applied the way the game's renderer multiplies them.
# Usage: python3 tools/artcheck/contact_sheet.py OUT_DIR   (needs rsvg-convert from librsvg2-bin)
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))
_counter = [0]


def embed(name, x, y, w, h, tint=None, rotate=0, alpha=1.0):
    """The sprite as a nested <svg> placed at (x, y) with size (w, h); its ids are made unique."""
    with open(os.path.join(SPRITES, name), encoding="utf-8") as src:
        text = src.read()
    _counter[0] += 1
    p = f"s{_counter[0]}_"
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{p}{m.group(1)}"', text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{p}{m.group(1)})', text)
    m = re.search(r'<svg[^>]*viewBox="([^"]+)"[^>]*>', text)
    body = text[m.end():text.rindex("</svg>")]
    inner = (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{m.group(1)}" '
             f'preserveAspectRatio="none">{body}</svg>')
    wrap = ""
    if tint:
        r, g, b = (int(tint[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
        wrap = (f'<filter id="{p}tint" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 '
                f'0 0 0 1 0"/></filter>')
    g = f'<g opacity="{alpha}"' + (f' filter="url(#{p}tint)"' if tint else "")
    if rotate:
        g += f' transform="rotate({rotate} {x + w / 2} {y + h / 2})"'
    return wrap + g + ">" + inner + "</g>"


def render(svg_text, path):
    src = path[:-4] + ".svg"
    with open(src, "w", encoding="utf-8") as out:
        out.write(svg_text)
    subprocess.run(["rsvg-convert", src, "-o", path], check=True)
    os.remove(src)


def sheet(out_dir):
    names = sorted(os.path.relpath(os.path.join(d, n), SPRITES)
                   for d, _, files in os.walk(SPRITES) for n in files if n.endswith(".svg"))
    names = [n for n in names if not n.startswith("ui/background")]
    cols, cell = 16, 120
    rows = (len(names) + cols - 1) // cols
    parts = [f'<rect width="{cols * cell}" height="{rows * (cell + 16)}" fill="#12151F"/>']
    for i, n in enumerate(names):
        x, y = (i % cols) * cell, (i // cols) * (cell + 16)
        parts.append(f'<rect x="{x + 6}" y="{y + 6}" width="{cell - 12}" height="{cell - 12}" fill="#2A3044" rx="6"/>')
        parts.append(embed(n, x + 10, y + 10, cell - 20, cell - 20))
        label = n[:-4].replace("tiles/walls/", "w/").replace("helpers/", "").replace("hazards/", "")
        parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 10}" font-size="9" fill="#C9D0E6" '
                     f'text-anchor="middle" font-family="sans-serif">{label[-24:]}</text>')
    w, h = cols * cell, rows * (cell + 16)
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{"".join(parts)}</svg>',
           os.path.join(out_dir, "contact_sheet.png"))


# A 9 x 11 level: W wall, . floor, * painted floor, and single cells of each kind.
LEVEL = [
    "WWWWWWWWW",
    "W****W**W",
    "W*WW*W*WW",
    "W*W..*..W",
    "W*WcW.T.W",
    "W*..s.WtW",
    "WWW.W.W.W",
    "W...R.D.W",
    "W.W.k.W.W",
    "W>..o..zW",
    "WWWWWWWWW",
]


def wall_piece(level, r, c):
    """The piece the wall rule tile picks: cells outside the map count as wall."""
    import tiles

    def wall(rr, cc):
        if rr < 0 or cc < 0 or rr >= len(level) or cc >= len(level[0]):
            return True
        return level[rr][cc] == "W"
    opened = {"T": not wall(r - 1, c), "L": not wall(r, c - 1), "R": not wall(r, c + 1), "D": not wall(r + 1, c)}
    sides = "".join(s for s in "TLRD" if opened[s])
    offsets = {"TL": (-1, -1), "TR": (-1, 1), "DL": (1, -1), "DR": (1, 1)}
    corners = tuple(k for k, (dr, dc) in offsets.items()
                    if not (set(k) & set(sides)) and not wall(r + dr, c + dc))
    return tiles._piece_name(sides, corners)


def mockup(out_dir, palette, theme, path):
    from draw_sprites import PALETTES
    name, wall_c, fill_c, _, _ = palette
    W, H = 1080, 1920
    u = 108  # pixels per cell: the camera shows about 18 units of height
    ox, oy = (W - 9 * u) / 2, 360
    parts = [embed("ui/background.svg", 0, 0, W, H)]
    overlay = []
    for r, row in enumerate(LEVEL):
        for c, ch in enumerate(row):
            x, y = ox + c * u, oy + r * u
            if ch == "W":
                parts.append(embed(f"tiles/walls/{theme}/{wall_piece(LEVEL, r, c)}.svg", x, y, u, u, tint=wall_c))
                continue
            sides = ""
            for s, (dr, dc) in zip("TLRD", ((-1, 0), (0, -1), (0, 1), (1, 0))):
                if LEVEL[r + dr][c + dc] == "W":
                    sides += s
            painted = ch in "*>"
            tile = f"tiles/paint/edge_{sides}.svg" if sides else "tiles/paint/plain.svg"
            if painted:
                parts.append(embed(tile, x, y, u, u, tint=fill_c))
            else:
                parts.append(embed("tiles/floor/plain.svg", x, y, u, u))
            if ch == "k":
                parts.append(embed("hazards/spike/block.svg", x, y, u, u))
                # Spike rows on the plain floor beside the block, pointing away from it.
                for (dr, dc, rot) in ((-1, 0, 0), (0, -1, -90), (0, 1, 90), (1, 0, 180)):
                    if LEVEL[r + dr][c + dc] in ".*":
                        sprite = "hazards/spike/row_out_2.svg" if dc == 1 else "hazards/spike/row_rest.svg"
                        overlay.append(embed(sprite, x + dc * u, y + dr * u, u, u, rotate=rot))
                continue
            extra = {"c": "hazards/cannon/base.svg", "t": "helpers/timer_wall/closed_2.svg", "s": "helpers/shifter/top_right.svg",
                     "T": "helpers/teleport/3_vertical_idle_0.svg", "R": "hazards/rock_head/rest.svg",
                     "D": "hazards/death_zone/lava_0.svg", "o": "items/coin/spin_0.svg",
                     "z": "hazards/skull/fly_0.svg"}.get(ch)
            if extra:
                sz = 1.3 * u if "rock_head" in extra else u
                parts.append(embed(extra, x + (u - sz) / 2, y + (u - sz) / 2, sz, sz))
            if ch == ">":
                parts.append(embed("player/blob/idle_0.svg", x, y, u, u))
    parts += overlay
    parts.append(embed("ui/level_badge.svg", (W - 460) / 2, 120, 460, 140))
    parts.append(f'<text x="{W / 2}" y="208" font-size="56" fill="#FFFFFF" text-anchor="middle" '
                 'font-family="Comfortaa" font-weight="bold">Level 12</text>')
    for k in range(3):
        parts.append(embed("ui/check_on.svg" if k < 1 else "ui/check_off.svg", W / 2 - 130 + k * 90, 270, 80, 80))
    parts.append(embed("ui/button_settings.svg", 40, 120, 160, 160))
    parts.append(embed("ui/button_shop.svg", W - 200, 120, 160, 160))
    parts.append(embed("ui/hand.svg", W / 2 - 40, oy + 11 * u + 80, 120, 120))
    parts.append(embed("effects/landing_1.svg", ox + 1 * u, oy + 9 * u + u / 2, u, u, rotate=-90))
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">{"".join(parts)}</svg>', path)


def popup(out_dir, path):
    """The lose popup over a level, as the continue offer shows it."""
    from draw_sprites import PALETTES
    W, H = 1080, 1920
    mockup(out_dir, PALETTES[0], "soft", path)
    txt = 'font-family="Comfortaa" font-weight="bold" fill="#FFFFFF" text-anchor="middle"'
    parts = [f'<image href="{os.path.basename(path)}" width="{W}" height="{H}"/>',
             embed("ui/transition.svg", 0, 0, W, H, alpha=0.7),
             embed("ui/panel.svg", 90, 420, 900, 1100),
             f'<text x="540" y="540" font-size="64" {txt}>Continue?</text>',
             embed("ui/coin_icon.svg", 380, 640, 110, 110),
             f'<text x="600" y="725" font-size="72" {txt}>12</text>',
             f'<text x="540" y="920" font-size="120" {txt}>6s</text>',
             embed("ui/button_continue.svg", 330, 1010, 420, 170),
             f'<text x="580" y="1110" font-size="60" {txt}>5</text>',
             embed("ui/button_video.svg", 330, 1200, 420, 170),
             embed("ui/button_close.svg", 840, 360, 160, 160)]
    render(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" '
           f'height="{H}">{"".join(parts)}</svg>', os.path.join(out_dir, "popup_lose.png"))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out_dir, exist_ok=True)
    sys.path.insert(0, HERE)
    from draw_sprites import PALETTES
    sheet(out_dir)
    themes = ["soft", "brick", "pebble"]
    for i, palette in enumerate(PALETTES):
        mockup(out_dir, palette, themes[i % 3], os.path.join(out_dir, f"level_{palette[0]}.png"))
    popup(out_dir, os.path.join(out_dir, "popup_base.png"))


if __name__ == "__main__":
    main()
