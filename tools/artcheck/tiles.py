# Tile sprites: wall pieces for the wall rule tile in three themes, unpainted floor and paint with edges.
from svg import FLOOR, FLOOR_TILE, doc, rounded_rect_path, write

SIDES = "TLRD"
RIM = 10      # width of the light lip along a wall's open sides
RADIUS = 30   # outer corner radius

# A piece is named by what is open (not wall) around its cell: open sides T, L, R, D, and open diagonal
# corners where both sides next to that corner are walls (the lip turns round them). The twelve outline roles
# come first; the rest complete the 47 neighbourhoods a wall cell can have.
BASE_NAMES = {
    "": "full", "T": "wall_T", "L": "wall_L", "R": "wall_R", "D": "wall_D",
    "TL": "corner_TL", "TR": "corner_TR", "LD": "corner_DL", "RD": "corner_DR",
    "TLRD": "isolated", "TLR": "end_T", "TLD": "end_L", "TRD": "end_R", "LRD": "end_D", "TD": "bar_H", "LR": "bar_V",
}
CORNERS = ("TL", "TR", "DL", "DR")


def _piece_name(sides, corners):
    base = BASE_NAMES[sides]
    if not corners:
        return base
    if base == "full":
        return "inner_" + "_".join(corners)
    return base + "_inner_" + "_".join(corners)


def _wall_pieces():
    pieces = {}
    for mask in range(16):
        sides = "".join(SIDES[i] for i in range(4) if mask & (1 << i))
        # Only a corner whose two neighbouring sides are walls can be open on its own.
        free = [c for c in CORNERS if not (set(c) & set(sides))]
        for cmask in range(1 << len(free)):
            corners = tuple(free[i] for i in range(len(free)) if cmask & (1 << i))
            pieces[_piece_name(sides, corners)] = (sides, corners)
    roles = ["corner_TL", "corner_TR", "corner_DL", "corner_DR", "inner_TL", "inner_TR", "inner_DL", "inner_DR",
             "wall_T", "wall_L", "wall_R", "wall_D"]
    return {**{r: pieces.pop(r) for r in roles}, **pieces}


WALL_PIECES = _wall_pieces()


def wall_rules(theme):
    """Rules for the wall rule tile, in the engine's RuleTile format: 1 wall (This), 2 open (NotThis), 0 any.
    The most enclosed pieces come first, so that cells outside the map (which match any condition) read as
    wall and the level's outer border stays a flat slab."""
    order = sorted(WALL_PIECES.items(), key=lambda kv: (len(kv[1][0]), len(kv[1][1])))
    rules = []
    for name, (sides, corners) in order:
        def side(s):
            return 2 if s in sides else 1

        def corner(c):
            if set(c) & set(sides):
                return 0
            return 2 if c in corners else 1
        rules.append({"neighbors": [[corner("TL"), side("T"), corner("TR")], [side("L"), 0, side("R")],
                                    [corner("DL"), side("D"), corner("DR")]],
                      "sprite": f"sprites/tiles/walls/{theme}/{name}.svg"})
    return {"defaultSprite": f"sprites/tiles/walls/{theme}/full.svg", "rules": rules}


def edge_rules(folder):
    """Rules for the paintable rule tile: shade the sides whose neighbour is not the same tile."""
    rules = [{"neighbors": [[0, 1, 0], [1, 0, 1], [0, 1, 0]], "sprite": f"sprites/tiles/{folder}/plain.svg"}]
    for sides in edge_names():
        def side(s):
            return 2 if s in sides else 1
        rules.append({"neighbors": [[0, side("T"), 0], [side("L"), 0, side("R")], [0, side("D"), 0]],
                      "sprite": f"sprites/tiles/{folder}/edge_{sides}.svg"})
    return {"defaultSprite": f"sprites/tiles/{folder}/plain.svg", "rules": rules}


# Themes differ in the texture of the wall's face; all are drawn in white and greys so the level palette's
# wall colour tints them into one solid tone.
WALL_THEMES = {
    "soft": "#D2D2D2",
    "brick": "#D4D4D4",
    "pebble": "#D0D0D0",
}


def _texture(theme):
    if theme == "brick":
        g = "#C2C2C2"
        return (f'<g stroke="{g}" stroke-width="4" stroke-linecap="round">'
                '<path d="M0,34H100M0,67H100"/>'
                '<path d="M50,0V34M17,34V67M83,34V67M50,67V100"/></g>')
    if theme == "pebble":
        g = "#C3C3C3"
        return (f'<g fill="{g}"><ellipse cx="28" cy="30" rx="11" ry="8"/><ellipse cx="70" cy="24" rx="7" ry="6"/>'
                '<ellipse cx="56" cy="62" rx="12" ry="9"/><ellipse cx="22" cy="74" rx="7" ry="6"/>'
                '<ellipse cx="82" cy="80" rx="8" ry="6"/></g>'
                '<g fill="#DCDCDC"><circle cx="25" cy="27" r="3"/><circle cx="52" cy="58" r="3.5"/></g>')
    return ""


def wall_svg(open_sides, open_corners, theme):
    o = set(open_sides)
    r = {c: RADIUS if set(c) <= o else 0 for c in ("TL", "TR", "RD", "LD")}
    outer = rounded_rect_path(0, 0, 100, 100, r["TL"], r["TR"], r["RD"], r["LD"])
    x0 = RIM if "L" in o else 0
    x1 = 100 - RIM if "R" in o else 100
    y0 = RIM if "T" in o else 0
    y1 = 100 - RIM if "D" in o else 100
    ir = {k: (v - RIM if v else 0) for k, v in r.items()}
    inner = rounded_rect_path(x0, y0, x1, y1, ir["TL"], ir["TR"], ir["RD"], ir["LD"])
    body = WALL_THEMES[theme]
    parts = [f'<path d="{outer}" fill="#FFFFFF"/>',
             f'<clipPath id="face"><path d="{inner}"/></clipPath>',
             f'<path d="{inner}" fill="{body}"/>']
    tex = _texture(theme)
    if tex:
        parts.append(f'<g clip-path="url(#face)">{tex}</g>')
    # The lip turns round each open diagonal corner: a quarter disc at the corner joins the lips of the two
    # neighbouring walls, sharp on the floor side (the corner stays filled) and round on the wall side.
    for c in open_corners:
        sx = 0 if "L" in c else 100
        sy = 0 if "T" in c else 100
        dx = 1 if sx == 0 else -1
        dy = 1 if sy == 0 else -1
        sweep = 1 if dx * dy > 0 else 0
        parts.append(f'<path d="M{sx},{sy}L{sx + dx * RIM},{sy}A{RIM},{RIM} 0 0 {sweep} {sx},{sy + dy * RIM}Z" '
                     'fill="#FFFFFF"/>')
    return doc(100, 100, "\n".join(parts), title=f"wall {theme}")


def _edge_shades(sides, alpha, depth=16):
    defs = []
    body = []
    bands = {"T": ("0", "0", "0", "1", 0, 0, 100, depth), "D": ("0", "1", "0", "0", 0, 100 - depth, 100, depth),
            "L": ("0", "0", "1", "0", 0, 0, depth, 100), "R": ("1", "0", "0", "0", 100 - depth, 0, depth, 100)}
    for s in sides:
        x1, y1, x2, y2, x, y, w, h = bands[s]
        defs.append(f'<linearGradient id="shade{s}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
                    f'<stop offset="0" stop-color="#000000" stop-opacity="{alpha}"/>'
                    '<stop offset="1" stop-color="#000000" stop-opacity="0"/></linearGradient>')
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#shade{s})"/>')
    return "".join(defs), "".join(body)


def cell_svg(base, tile, sides, alpha, title):
    defs, shades = _edge_shades(sides, alpha)
    body = (f'<rect width="100" height="100" fill="{base}"/>'
            f'<rect x="5" y="5" width="90" height="90" rx="14" fill="{tile}"/>' + shades)
    return doc(100, 100, body, defs, title)


def edge_names():
    """Every edge variant: the sides of the cell that border something other than floor, in TLRD order."""
    names = []
    for mask in range(1, 16):
        names.append("".join(SIDES[i] for i in range(4) if mask & (1 << i)))
    return names


def write_rules(root):
    import json
    import os
    files = {f"tiles/walls/{t}/rules.json": wall_rules(t) for t in WALL_THEMES}
    files["tiles/paint/rules.json"] = edge_rules("paint")
    files["tiles/floor/rules.json"] = edge_rules("floor")
    for name, data in files.items():
        with open(os.path.join(root, name), "w", encoding="utf-8") as out:
            out.write("{\n" + f'  "defaultSprite": {json.dumps(data["defaultSprite"])},\n  "rules": [\n')
            out.write(",\n".join("    " + json.dumps(r) for r in data["rules"]))
            out.write("\n  ]\n}\n")


def draw(root):
    out = []
    for theme in WALL_THEMES:
        for piece, (sides, corners) in WALL_PIECES.items():
            out.append(write(root, f"tiles/walls/{theme}/{piece}.svg", wall_svg(sides, corners, theme)))
    out.append(write(root, "tiles/floor/plain.svg", cell_svg(FLOOR, FLOOR_TILE, "", 0, "unpainted floor")))
    # The ground under the whole level: where a rounded wall corner leaves its cell, the floor's colour shows.
    out.append(write(root, "tiles/floor/under.svg", doc(100, 100, f'<rect width="100" height="100" fill="{FLOOR}"/>',
                                                         "", "floor under the level")))
    out.append(write(root, "tiles/paint/plain.svg", cell_svg("#E6E6E6", "#FFFFFF", "", 0, "paint")))
    for sides in edge_names():
        out.append(write(root, f"tiles/floor/edge_{sides}.svg", cell_svg(FLOOR, FLOOR_TILE, sides, 0.5, "floor")))
        out.append(write(root, f"tiles/paint/edge_{sides}.svg", cell_svg("#E6E6E6", "#FFFFFF", sides, 0.32, "paint")))
    write_rules(root)
    return out
