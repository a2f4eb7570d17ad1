# Character themes (idle, run and death frames) and the landing effect. A character faces +x, feet down.
import math

from svg import INK, doc, f, polygon, shadow_filter, star_points, write

SH = shadow_filter(2.0, 2.5, 0.5)
OUT = 4  # outline width: keeps every character readable on any paint colour

# id, name, body colour, detail colour
THEMES = [
    (0, "blob", "#FFFFFF", "#FF9EC4"),
    (1, "robot", "#BFD0E6", "#39E1FF"),
    (2, "frog", "#7BD36B", "#3E9A3A"),
    (3, "cat", "#F4D6A8", "#B97A4A"),
    (4, "ghost", "#D9CCFF", "#8E6CF0"),
]


def _body(theme):
    _, name, col, det = theme
    o = f'stroke="{INK}" stroke-width="{OUT}" stroke-linejoin="round"'
    if name == "blob":
        # A jelly drop with a shine, its tip curling over.
        return (f'<path d="M52,14 C50,22 58,28 66,36 C80,48 88,60 88,72 C88,86 74,94 50,94 C26,94 12,86 12,72 '
                f'C12,52 34,34 52,14 Z" fill="{col}" {o}/>'
                '<ellipse cx="30" cy="64" rx="5" ry="9" fill="#E4ECF8" transform="rotate(20 30 64)"/>')
    if name == "robot":
        return (f'<path d="M50,12 V24" stroke="{INK}" stroke-width="{OUT}"/>'
                f'<circle cx="50" cy="11" r="6" fill="{det}" {o}/>'
                f'<rect x="20" y="24" width="60" height="68" rx="14" fill="{col}" {o}/>'
                f'<rect x="28" y="34" width="48" height="26" rx="10" fill="#1E2A3E"/>')
    if name == "frog":
        return (f'<circle cx="34" cy="34" r="13" fill="{col}" {o}/><circle cx="68" cy="34" r="13" fill="{col}" {o}/>'
                f'<path d="M12,92 C10,60 26,38 50,38 C74,38 90,60 88,92 Z" fill="{col}" {o}/>'
                f'<path d="M30,80 Q50,88 70,80" stroke="{det}" stroke-width="4" fill="none" stroke-linecap="round"/>')
    if name == "cat":
        return (f'<path d="M22,44 L24,14 L44,30 Z" fill="{det}" {o}/><path d="M78,44 L76,14 L56,30 Z" fill="{det}" {o}/>'
                f'<path d="M16,92 C14,52 28,28 50,28 C72,28 86,52 84,92 Z" fill="{col}" {o}/>'
                '<path d="M36,78 Q50,70 64,78 Q64,90 50,90 Q36,90 36,78 Z" fill="#FFF4E2"/>')
    # ghost
    return (f'<path d="M16,92 V52 C16,30 30,18 50,18 C70,18 84,30 84,52 V92 L74,84 L64,92 L55,84 L46,92 L36,84 '
            f'L26,92 Z" fill="{col}" {o}/>')


def _eyes(theme, mood, look):
    _, name, _, det = theme
    y = {"blob": 62, "robot": 47, "frog": 34, "cat": 56, "ghost": 48}[name]
    xs = {"frog": (34, 68)}.get(name, (40, 64))
    dx = 4 if look else 0
    col = "#7CF3FF" if name == "robot" else INK
    if mood == "closed":
        return "".join(f'<path d="M{x - 6},{y} Q{x},{y + 5} {x + 6},{y}" stroke="{col}" stroke-width="4" fill="none" '
                       'stroke-linecap="round"/>' for x in xs)
    if mood == "dead":
        return "".join(f'<path d="M{x - 5},{y - 5} L{x + 5},{y + 5} M{x + 5},{y - 5} L{x - 5},{y + 5}" stroke="{col}" '
                       'stroke-width="4" stroke-linecap="round"/>' for x in xs)
    s = ""
    for x in xs:
        if name == "frog":
            s += f'<circle cx="{x}" cy="{y}" r="7" fill="#FFFFFF"/>'
        s += f'<ellipse cx="{x + dx}" cy="{y}" rx="5" ry="7" fill="{col}"/>'
        s += f'<circle cx="{x + dx + 1.5}" cy="{y - 3}" r="2" fill="#FFFFFF"/>'
    if name in ("blob", "cat", "ghost"):
        s += f'<ellipse cx="{xs[0] - 8}" cy="{y + 12}" rx="6" ry="4" fill="{det}" opacity="0.6"/>'
        s += f'<ellipse cx="{xs[1] + 8}" cy="{y + 12}" rx="6" ry="4" fill="{det}" opacity="0.6"/>'
    return s


def pose(theme, sx=1.0, sy=1.0, lean=0.0, mood="open", look=False, lines=0, shift=0.0):
    t = f"translate({f(50 + shift)},94) scale({f(sx)},{f(sy)}) skewX({f(lean)}) translate(-50,-94)"
    parts = []
    if lines:
        # Speed lines trail behind (towards -x), since the character slides along +x.
        for k, y in enumerate((44, 62, 80)):
            x0 = 4 + (k * 5 + lines * 3) % 10
            parts.append(f'<path d="M{x0},{y} H{x0 + 12}" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" '
                         'opacity="0.7"/>')
    parts.append(f'<g transform="{t}" filter="url(#shadow)">{_body(theme)}{_eyes(theme, mood, look)}</g>')
    return doc(100, 100, "\n".join(parts), SH, f"{theme[1]}")


def death(theme, i):
    """Six frames: a squash, a pop, then pieces of the body flying apart and fading."""
    _, name, col, det = theme
    if i == 0:
        return pose(theme, 1.18, 0.8, mood="dead")
    if i == 1:
        return pose(theme, 1.3, 0.66, mood="dead")
    t = (i - 1) / 4.0
    op = f(1 - t * 0.8)
    parts = [f'<circle cx="50" cy="62" r="{f(10 + 30 * t)}" fill="none" stroke="#FFFFFF" '
             f'stroke-width="{f(6 * (1 - t) + 2)}" opacity="{op}"/>']
    for k in range(7):
        a = math.radians(k * (360 / 7) - 90)
        d = 12 + 34 * t
        x, y = 50 + d * math.cos(a), 62 + d * math.sin(a)
        r = 9 * (1 - t) + 3
        fill = col if k % 2 == 0 else det
        parts.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}" stroke="{INK}" stroke-width="3" '
                     f'opacity="{op}"/>')
    if i >= 3:
        parts.append(polygon(star_points(50, 62, 8, 3, n=4), "#FFFFFF", f'opacity="{op}"'))
    return doc(100, 100, "\n".join(parts), title=f"{name} death")


def landing(i, n=6):
    """A dust puff on the face of the wall the character just hit. The wall face is the sprite's middle line
    (the effect's pivot), and the puff rises away from the wall, upwards in the sprite."""
    t = i / (n - 1)
    op = f(0.95 - 0.75 * t)
    parts = []
    for side in (-1, 1):
        for k in range(3):
            x = 50 + side * (12 + 26 * t + k * (9 + 6 * t))
            y = 46 - (4 + 8 * k) * (0.6 + t)
            r = (13 - 3 * k) * (1.0 - 0.45 * t)
            parts.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#FFFFFF" opacity="{op}"/>')
    parts.append(f'<path d="M{f(50 - 30 - 16 * t)},48 H{f(50 + 30 + 16 * t)}" stroke="#FFFFFF" stroke-width="5" '
                 f'stroke-linecap="round" opacity="{f(0.9 * (1 - t))}"/>')
    return doc(100, 100, "\n".join(parts), title="landing")


IDLE = [dict(), dict(sy=0.97, sx=1.02), dict(sy=0.95, sx=1.04), dict(sy=0.97, sx=1.02, mood="closed")]
# Running leans forward (+x); the body is moved back a little so the lean stays inside the sprite.
RUN = [dict(sx=1.06, sy=0.93, lean=-10, look=True, lines=1, shift=-5),
       dict(sx=1.08, sy=0.91, lean=-12, look=True, lines=2, shift=-6),
       dict(sx=1.06, sy=0.94, lean=-9, look=True, lines=3, shift=-5),
       dict(sx=1.04, sy=0.96, lean=-7, look=True, lines=4, shift=-4)]


def draw(root):
    out = []
    for theme in THEMES:
        name = theme[1]
        for i, p in enumerate(IDLE):
            out.append(write(root, f"player/{name}/idle_{i}.svg", pose(theme, **p)))
        for i, p in enumerate(RUN):
            out.append(write(root, f"player/{name}/run_{i}.svg", pose(theme, **p)))
        for i in range(6):
            out.append(write(root, f"player/{name}/die_{i}.svg", death(theme, i)))
    for i in range(6):
        out.append(write(root, f"effects/landing_{i}.svg", landing(i)))
    return out
