# Small SVG writing helpers shared by the sprite drawing scripts: documents, shadows, rounded shapes, digits.
import math
import os

# The game's fixed colours. Tile sprites that a level palette tints are drawn in white and greys instead.
INK = "#161A28"        # eyes, outlines and glyphs
BG = "#12151F"         # the calm background behind a level
FLOOR = "#2A3044"      # unpainted floor
FLOOR_TILE = "#2F3650" # the raised square inside a floor cell
RED = "#FF5A4A"
RED_DARK = "#C63A33"
ORANGE = "#FF8A3D"
EMBER = "#FFC45C"
TEAL = "#2EC4B6"
TEAL_LIGHT = "#8FF0E4"
TEAL_DARK = "#1C8F86"
VIOLET = "#8E6CF0"
VIOLET_LIGHT = "#C9B8FF"
VIOLET_DARK = "#5E45B8"
GOLD = "#FFC940"
GOLD_DARK = "#D98E1A"
GOLD_LIGHT = "#FFE89A"
WHITE = "#FFFFFF"

SHADOW_FILTER = (
    '<filter id="shadow" x="-30%" y="-30%" width="160%" height="160%">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
    '<feOffset dx="0" dy="{dy}" result="blur"/>'
    '<feComponentTransfer><feFuncA type="linear" slope="{alpha}"/></feComponentTransfer>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
)


def shadow_filter(blur=2.5, dy=3.0, alpha=0.45):
    """The soft drop shadow every raised piece uses; apply with filter="url(#shadow)"."""
    return SHADOW_FILTER.format(blur=blur, dy=dy, alpha=alpha)


def doc(w, h, body, defs="", title="", size=None):
    """A complete SVG document drawn on a w x h view box, w x h pixels unless `size` (w, h) says otherwise
    (100 pixels make one world unit)."""
    pw, ph = size or (w, h)
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" viewBox="0 0 {w} {h}">\n'
    if title:
        head += f"<title>{title}</title>\n"
    if defs:
        head += f"<defs>{defs}</defs>\n"
    return head + body + "\n</svg>\n"


def f(v):
    """A compact number for path data."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rounded_rect_path(x0, y0, x1, y1, r_tl, r_tr, r_br, r_bl):
    """A rectangle with its own radius at each corner (top-left, top-right, bottom-right, bottom-left)."""
    p = [f"M{f(x0 + r_tl)},{f(y0)}", f"H{f(x1 - r_tr)}"]
    if r_tr:
        p.append(f"A{f(r_tr)},{f(r_tr)} 0 0 1 {f(x1)},{f(y0 + r_tr)}")
    p.append(f"V{f(y1 - r_br)}")
    if r_br:
        p.append(f"A{f(r_br)},{f(r_br)} 0 0 1 {f(x1 - r_br)},{f(y1)}")
    p.append(f"H{f(x0 + r_bl)}")
    if r_bl:
        p.append(f"A{f(r_bl)},{f(r_bl)} 0 0 1 {f(x0)},{f(y1 - r_bl)}")
    p.append(f"V{f(y0 + r_tl)}")
    if r_tl:
        p.append(f"A{f(r_tl)},{f(r_tl)} 0 0 1 {f(x0 + r_tl)},{f(y0)}")
    p.append("Z")
    return "".join(p)


def polygon(points, fill, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {extra}/>'


def rounded_polygon_path(points, radius):
    """A closed polygon whose corners are rounded with quadratic curves of about `radius`."""
    n = len(points)
    out = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        d1 = math.hypot(cx - px, cy - py)
        d2 = math.hypot(nx - cx, ny - cy)
        r1 = min(radius, d1 / 2)
        r2 = min(radius, d2 / 2)
        ax, ay = cx + (px - cx) * r1 / d1, cy + (py - cy) * r1 / d1
        bx, by = cx + (nx - cx) * r2 / d2, cy + (ny - cy) * r2 / d2
        out.append(("M" if i == 0 else "L") + f"{f(ax)},{f(ay)}")
        out.append(f"Q{f(cx)},{f(cy)} {f(bx)},{f(by)}")
    out.append("Z")
    return "".join(out)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Seven-segment digits: legible without any font, in the game and in the level editor alike.
_SEGMENTS = {
    1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcfgd", 0: "abcdef",
}


def digit(n, cx, cy, h, colour, width=None):
    """Digit n drawn with rounded strokes, centred at (cx, cy), h tall."""
    w = h * 0.55
    sw = width or max(3.0, h * 0.16)
    x0, x1 = cx - w / 2, cx + w / 2
    y0, ym, y1 = cy - h / 2, cy, cy + h / 2
    seg = {
        "a": (x0, y0, x1, y0), "b": (x1, y0, x1, ym), "c": (x1, ym, x1, y1), "d": (x0, y1, x1, y1),
        "e": (x0, ym, x0, y1), "f": (x0, y0, x0, ym), "g": (x0, ym, x1, ym),
    }
    parts = []
    for s in _SEGMENTS[n]:
        ax, ay, bx, by = seg[s]
        parts.append(f"M{f(ax)},{f(ay)}L{f(bx)},{f(by)}")
    return (f'<path d="{"".join(parts)}" stroke="{colour}" stroke-width="{f(sw)}" stroke-linecap="round" '
            f'stroke-linejoin="round" fill="none"/>')


def write(root, name, text):
    """Writes one sprite file (name relative to the sprites folder)."""
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return name
