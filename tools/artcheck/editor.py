# Editor tile icons for the level editor's tileset: one per cell kind, drawn without filters so any SVG
# renderer shows them the same, each on the floor or wall it stands for.
import re

import hazards
import helpers
import player
from svg import FLOOR, FLOOR_TILE, doc, write

# Cell kinds in value order (the tileset's tile id is the position in this list).
KINDS = [
    "WALL", "STARTING_TILE", "FILLABLE_TILE",
    "SHIFTER_TOP_RIGHT", "SHIFTER_TOP_LEFT", "SHIFTER_DOWN_RIGHT", "SHIFTER_DOWN_LEFT",
    "CANNON_FIRE_RIGHT", "CANNON_FIRE_LEFT", "CANNON_FIRE_UP", "CANNON_FIRE_DOWN",
    "SPIKE",
    "TELEPORT_VERTICLE_1", "TELEPORT_HORIZONTAL_1", "TELEPORT_VERTICLE_2", "TELEPORT_HORIZONTAL_2",
    "TELEPORT_VERTICLE_3", "TELEPORT_HORIZONTAL_3", "TELEPORT_VERTICLE_4", "TELEPORT_HORIZONTAL_4",
    "TELEPORT_VERTICLE_5", "TELEPORT_HORIZONTAL_5", "TELEPORT_VERTICLE_6", "TELEPORT_HORIZONTAL_6",
    "TELEPORT_VERTICLE_7", "TELEPORT_HORIZONTAL_7",
    "ROCK_HEAD",
    "SKULL_FLYING_UP", "SKULL_FLYING_DOWN", "SKULL_FLYING_LEFT", "SKULL_FLYING_RIGHT",
    "TIMER_WALL", "DEATH_ZONE",
]

FLOOR_BASE = f'<rect width="100" height="100" fill="{FLOOR}"/><rect x="5" y="5" width="90" height="90" rx="14" fill="{FLOOR_TILE}"/>'
WALL_BASE = ('<rect width="100" height="100" rx="18" fill="#8A96C8"/>'
             '<rect x="9" y="9" width="82" height="82" rx="10" fill="#5866A8"/>')


def inner(svg_text, scale=1.0, size=100, rotate=0):
    """The drawing of a sprite, its filters dropped, scaled into the icon around the icon's centre."""
    body = re.sub(r"^.*?<svg[^>]*>\n", "", svg_text, flags=re.S).rsplit("</svg>", 1)[0]
    body = re.sub(r"<title>.*?</title>", "", body)
    body = re.sub(r'<filter id="shadow".*?</filter>', "", body, flags=re.S)
    body = body.replace(' filter="url(#shadow)"', "")
    s = scale * 100.0 / size
    return (f'<g transform="translate(50,50) rotate({rotate}) scale({s:.4f}) translate({-size / 2},{-size / 2})">'
            f'{body}</g>')


def arrow(direction):
    rot = {"UP": 0, "RIGHT": 90, "DOWN": 180, "LEFT": 270}[direction]
    return (f'<g transform="rotate({rot} 50 50)"><path d="M50,2 L62,16 H38 Z" fill="#FFFFFF" stroke="#161A28" '
            'stroke-width="2.5" stroke-linejoin="round"/></g>')


def icon(kind):
    if kind == "WALL":
        return WALL_BASE
    if kind == "FILLABLE_TILE":
        return FLOOR_BASE
    if kind == "STARTING_TILE":
        return FLOOR_BASE + inner(player.pose(player.THEMES[0]), 0.8)
    if kind.startswith("SHIFTER_"):
        return FLOOR_BASE + inner(helpers.shifter(kind[len("SHIFTER_"):].lower()))
    if kind.startswith("CANNON_FIRE_"):
        d = kind[len("CANNON_FIRE_"):]
        rot = {"UP": 0, "RIGHT": 90, "DOWN": 180, "LEFT": -90}[d]
        return FLOOR_BASE + inner(hazards.cannon(), 0.95, rotate=rot)
    if kind == "SPIKE":
        return FLOOR_BASE + inner(hazards.spike_block())
    if kind.startswith("TELEPORT_"):
        n = int(kind[-1])
        return FLOOR_BASE + inner(helpers.teleport(n, "VERTICLE" in kind))
    if kind == "ROCK_HEAD":
        return FLOOR_BASE + inner(hazards.rock_head("rest"), 1.25, size=130)
    if kind.startswith("SKULL_FLYING_"):
        return FLOOR_BASE + inner(hazards.skull(0.2), 0.85) + arrow(kind[len("SKULL_FLYING_"):])
    if kind == "TIMER_WALL":
        return FLOOR_BASE + inner(helpers.timer_wall("closed", 2))
    if kind == "DEATH_ZONE":
        return FLOOR_BASE + inner(hazards.death_zone(0))
    raise ValueError(kind)


def draw(root):
    # 64 x 64 pixels, the tile size of the level editor's tileset.
    return [write(root, f"editor/{k.lower()}.svg", doc(100, 100, icon(k), title=k, size=(64, 64))) for k in KINDS]
