# Helper sprites in friendly teal and violet: shifters, teleports, the timer wall, and the coin.
import math

from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, TEAL, TEAL_DARK, TEAL_LIGHT, VIOLET, VIOLET_DARK, VIOLET_LIGHT,
                 digit, doc, f, polygon, rounded_polygon_path, shadow_filter, star_points, write)

SH = shadow_filter()

# Each shifter kind is a deflector filling one corner half of its cell; the corner names the kind.
SHIFTER_CORNERS = {
    "top_right": [(14, 14), (86, 14), (86, 86)],
    "top_left": [(14, 14), (86, 14), (14, 86)],
    "down_right": [(86, 14), (86, 86), (14, 86)],
    "down_left": [(14, 14), (86, 86), (14, 86)],
}

# Teleport pairs: seven colours far apart in hue and lightness, each also marked with its number.
TELEPORT_COLOURS = {
    1: ("#2EC4B6", "#A6F5EC"), 2: ("#8E6CF0", "#D5C8FF"), 3: ("#3A9BFF", "#B5DAFF"), 4: ("#FF6FC8", "#FFC6EA"),
    5: ("#FFD23F", "#FFF1B8"), 6: ("#9BE15D", "#DDF7C4"), 7: ("#E8EDF5", "#FFFFFF"),
}


def shifter(kind, flash=False):
    pts = SHIFTER_CORNERS[kind]
    face = TEAL_LIGHT if flash else TEAL
    inner = _inset(pts, 12)
    # The chevron on the slanted face points the way a character leaves it.
    cx = sum(p[0] for p in pts) / 3
    cy = sum(p[1] for p in pts) / 3
    body = ('<g filter="url(#shadow)">'
            f'<path d="{rounded_polygon_path(pts, 10)}" fill="{TEAL_DARK}"/>'
            f'<path d="{rounded_polygon_path(inner, 6)}" fill="{face}"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6" fill="{"#FFFFFF" if flash else TEAL_LIGHT}"/>'
            '</g>')
    if flash:
        body += f'<path d="{rounded_polygon_path(pts, 10)}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>'
    return doc(100, 100, body, SH, f"shifter {kind}")


def _inset(pts, d):
    cx = sum(p[0] for p in pts) / 3
    cy = sum(p[1] for p in pts) / 3
    out = []
    for x, y in pts:
        vx, vy = cx - x, cy - y
        n = math.hypot(vx, vy)
        out.append((x + vx / n * d, y + vy / n * d))
    return out


def teleport(n, vertical, phase=0, flash=0.0):
    """A portal ring of pair n; phase 0..2 turns the swirl inside, flash > 0 lights it up on use."""
    col, light = TELEPORT_COLOURS[n]
    rx, ry = (26, 40) if vertical else (40, 26)
    parts = ['<g filter="url(#shadow)">',
             f'<ellipse cx="50" cy="50" rx="{rx + 6}" ry="{ry + 6}" fill="{col}"/>',
             f'<ellipse cx="50" cy="50" rx="{rx - 3}" ry="{ry - 3}" fill="#151927"/></g>']
    # The swirl is three short arcs near the rim that turn with the phase; the pair's number stays clear.
    rot = phase * 40
    for k in range(3):
        a0 = math.radians(rot + k * 120)
        a1 = a0 + math.radians(55)
        ex, ey = rx - 10, ry - 10
        parts.append(f'<path d="M{f(50 + ex * math.cos(a0))},{f(50 + ey * math.sin(a0))} '
                     f'A{ex},{ey} 0 0 1 {f(50 + ex * math.cos(a1))},{f(50 + ey * math.sin(a1))}" stroke="{col}" '
                     'stroke-width="4.5" fill="none" stroke-linecap="round" opacity="0.8"/>')
    parts.append(digit(n, 50, 50, 24, light, 6.5))
    if flash > 0:
        parts.append(f'<ellipse cx="50" cy="50" rx="{f(rx + 3 + 4 * flash)}" ry="{f(ry + 3 + 4 * flash)}" '
                     f'fill="none" stroke="#FFFFFF" stroke-width="{f(5 * flash + 2)}" opacity="{f(flash)}"/>')
        parts.append(f'<ellipse cx="50" cy="50" rx="{rx - 3}" ry="{ry - 3}" fill="{light}" opacity="{f(0.6 * flash)}"/>')
        parts.append(digit(n, 50, 50, 24, col, 6.5))
    return doc(100, 100, "\n".join(parts), SH, f"teleport {n}")


def timer_wall(state, k=0, steps=8):
    """open: passable frame; closing k = 0..2; closed k = 0..steps-1 with the timer ring running down."""
    parts = []
    if state == "open":
        glow = 0.55 if k == 0 else 0.85
        for (x, y, sx, sy) in [(10, 10, 1, 1), (90, 10, -1, 1), (10, 90, 1, -1), (90, 90, -1, -1)]:
            parts.append(f'<path d="M{x},{y + 22 * sy} V{y + 8 * sy} Q{x},{y} {x + 8 * sx},{y} H{x + 22 * sx}" '
                         f'stroke="{VIOLET_LIGHT}" stroke-width="6" fill="none" stroke-linecap="round" opacity="{glow}"/>')
        parts.append(f'<circle cx="50" cy="50" r="13" fill="none" stroke="{VIOLET_LIGHT}" stroke-width="4" opacity="{glow}"/>')
        parts.append(f'<path d="M50,42 V50 L56,54" stroke="{VIOLET_LIGHT}" stroke-width="4" fill="none" '
                     f'stroke-linecap="round" opacity="{glow}"/>')
        return doc(100, 100, "\n".join(parts), title="timer wall open")
    if state == "closing":
        s = [0.45, 0.75, 1.0][k]
        half = 42 * s
        parts.append(f'<g filter="url(#shadow)"><rect x="{f(50 - half)}" y="{f(50 - half)}" width="{f(2 * half)}" '
                     f'height="{f(2 * half)}" rx="{f(16 * s)}" fill="{VIOLET}"/></g>')
        return doc(100, 100, "\n".join(parts), SH, "timer wall closing")
    left = 1.0 - k / steps
    parts.append('<g filter="url(#shadow)"><rect x="8" y="8" width="84" height="84" rx="16" fill="' + VIOLET_DARK + '"/>'
                 f'<rect x="14" y="14" width="72" height="72" rx="12" fill="{VIOLET}"/></g>')
    parts.append(f'<circle cx="50" cy="50" r="24" fill="{VIOLET_DARK}"/>')
    a = math.radians(-90 + 360 * left)
    large = 1 if left > 0.5 else 0
    if left >= 0.999:
        parts.append(f'<circle cx="50" cy="50" r="20" fill="{VIOLET_LIGHT}"/>')
    elif left > 0:
        parts.append(f'<path d="M50,50 L50,30 A20,20 0 {large} 1 {f(50 + 20 * math.cos(a))},{f(50 + 20 * math.sin(a))} Z" '
                     f'fill="{VIOLET_LIGHT}"/>')
    parts.append(f'<circle cx="50" cy="50" r="5" fill="{INK}"/>')
    return doc(100, 100, "\n".join(parts), SH, "timer wall closed")


def coin(width=1.0, size=100, r=30, sparkle=False):
    """The coin; width < 1 shows it turned on its axis while it spins."""
    c = size / 2
    rx = max(r * width, 4.0)
    parts = ['<g filter="url(#shadow)">',
             f'<ellipse cx="{f(c)}" cy="{f(c)}" rx="{f(rx)}" ry="{r}" fill="{GOLD_DARK}"/>',
             f'<ellipse cx="{f(c - min(3, rx * 0.1))}" cy="{f(c)}" rx="{f(max(rx - 5, 2))}" ry="{r - 5}" fill="{GOLD}"/>']
    if width > 0.3:
        pts = [(c + (x - c) * width, y) for x, y in star_points(c, c, 14, 6)]
        parts.append(polygon(pts, GOLD_LIGHT))
        parts.append(f'<path d="M{f(c - rx * 0.55)},{f(c - r * 0.55)} Q{f(c - rx * 0.2)},{f(c - r * 0.85)} '
                     f'{f(c + rx * 0.2)},{f(c - r * 0.8)}" stroke="#FFF6D0" stroke-width="4" fill="none" '
                     'stroke-linecap="round"/>')
    parts.append('</g>')
    if sparkle:
        parts.append(polygon(star_points(c + r * 0.8, c - r * 0.8, 9, 3, n=4), "#FFFFFF"))
    return doc(size, size, "\n".join(parts), SH, "coin")


def coin_collected(i, n=4):
    t = (i + 1) / n
    parts = []
    op = f(1 - t * 0.75)
    parts.append(f'<circle cx="50" cy="50" r="{f(16 + 26 * t)}" fill="none" stroke="{GOLD_LIGHT}" '
                 f'stroke-width="{f(8 * (1 - t) + 2)}" opacity="{op}"/>')
    for k in range(5):
        a = math.radians(k * 72 - 90)
        d = 14 + 30 * t
        parts.append(polygon(star_points(50 + d * math.cos(a), 50 + d * math.sin(a), 9 * (1 - t) + 3, 3, n=4),
                             GOLD if k % 2 else "#FFFFFF", f'opacity="{op}"'))
    if i == 0:
        parts.append(f'<circle cx="50" cy="50" r="16" fill="{GOLD_LIGHT}"/>')
    return doc(100, 100, "\n".join(parts), title="coin collected")


COIN_SPIN = [1.0, 0.75, 0.35, 0.08, 0.35, 0.75]


def draw(root):
    out = []
    for kind in SHIFTER_CORNERS:
        out.append(write(root, f"helpers/shifter/{kind}.svg", shifter(kind)))
        out.append(write(root, f"helpers/shifter/{kind}_action.svg", shifter(kind, True)))
    for n in TELEPORT_COLOURS:
        for vertical in (True, False):
            o = "vertical" if vertical else "horizontal"
            for p in range(3):
                out.append(write(root, f"helpers/teleport/{n}_{o}_idle_{p}.svg", teleport(n, vertical, p)))
            for k, fl in enumerate([1.0, 0.6, 0.25]):
                out.append(write(root, f"helpers/teleport/{n}_{o}_enter_{k}.svg", teleport(n, vertical, k, fl)))
    for k in range(2):
        out.append(write(root, f"helpers/timer_wall/open_{k}.svg", timer_wall("open", k)))
    for k in range(3):
        out.append(write(root, f"helpers/timer_wall/closing_{k}.svg", timer_wall("closing", k)))
    for k in range(8):
        out.append(write(root, f"helpers/timer_wall/closed_{k}.svg", timer_wall("closed", k)))
    for i, w in enumerate(COIN_SPIN):
        out.append(write(root, f"items/coin/spin_{i}.svg", coin(w, sparkle=(i == 0))))
    for i in range(4):
        out.append(write(root, f"items/coin/collected_{i}.svg", coin_collected(i)))
    return out
