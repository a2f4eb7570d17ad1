# Tile sprites: wall pieces for the wall rule tile in three themes, unpainted floor and paint with edges.
from svg import FLOOR, FLOOR_TILE, doc, rounded_rect_path, write

SIDES = "TLRD"
RIM = 10      # width of the light lip along a wall's open sides
RADIUS = 30   # outer corner radius

# The twelve outline roles, then the pieces for full, lone and one-cell-thick walls. Each is the set of open
# sides (letters of TLRD) and the set of open diagonal corners (TL, TR, DL, DR) that the piece is drawn for.
WALL_PIECES = {
    "corner_TL": ("TL", ()), "corner_TR": ("TR", ()), "corner_DL": ("LD", ()), "corner_DR": ("RD", ()),
    "inner_TL": ("", ("TL",)), "inner_TR": ("", ("TR",)), "inner_DL": ("", ("DL",)), "inner_DR": ("", ("DR",)),
    "wall_T": ("T", ()), "wall_L": ("L", ()), "wall_R": ("R", ()), "wall_D": ("D", ()),
    "full": ("", ()),
    "isolated": ("TLRD", ()),
    "end_T": ("TLR", ()), "end_L": ("TLD", ()), "end_R": ("TRD", ()), "end_D": ("LRD", ()),
    "bar_H": ("TD", ()), "bar_V": ("LR", ()),
}

# Themes differ in the texture of the wall's face; all are drawn in white and greys so the level palette's
# wall colour tints them into one solid tone.
WALL_THEMES = {
    "soft": "#D2D2D2",
    "brick": "#D6D6D6",
    "pebble": "#CDCDCD",
}


def _texture(theme):
    if theme == "brick":
        g = "#B4B4B4"
        return (f'<g stroke="{g}" stroke-width="4" stroke-linecap="round">'
                '<path d="M0,34H100M0,67H100"/>'
                '<path d="M50,0V34M17,34V67M83,34V67M50,67V100"/></g>')
    if theme == "pebble":
        g = "#BABABA"
        return (f'<g fill="{g}"><ellipse cx="28" cy="30" rx="11" ry="8"/><ellipse cx="70" cy="24" rx="7" ry="6"/>'
                '<ellipse cx="56" cy="62" rx="12" ry="9"/><ellipse cx="22" cy="74" rx="7" ry="6"/>'
                '<ellipse cx="82" cy="80" rx="8" ry="6"/></g>'
                '<g fill="#E2E2E2"><circle cx="25" cy="27" r="3"/><circle cx="52" cy="58" r="3.5"/></g>')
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
    spec = {"T": ("0", "0", "0", "1", 0, 0, 100, depth), "D": ("0", "1", "0", "0", 0, 100 - depth, 100, depth),
            "L": ("0", "0", "1", "0", 0, 0, depth, 100), "R": ("1", "0", "0", "0", 100 - depth, 0, depth, 100)}
    for s in sides:
        x1, y1, x2, y2, x, y, w, h = spec[s]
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


def draw(root):
    out = []
    for theme in WALL_THEMES:
        for piece, (sides, corners) in WALL_PIECES.items():
            out.append(write(root, f"tiles/walls/{theme}/{piece}.svg", wall_svg(sides, corners, theme)))
    out.append(write(root, "tiles/floor/plain.svg", cell_svg(FLOOR, FLOOR_TILE, "", 0, "unpainted floor")))
    out.append(write(root, "tiles/paint/plain.svg", cell_svg("#E6E6E6", "#FFFFFF", "", 0, "paint")))
    for sides in edge_names():
        out.append(write(root, f"tiles/floor/edge_{sides}.svg", cell_svg(FLOOR, FLOOR_TILE, sides, 0.5, "floor")))
        out.append(write(root, f"tiles/paint/edge_{sides}.svg", cell_svg("#E6E6E6", "#FFFFFF", sides, 0.32, "paint")))
    return out
