#!/usr/bin/env python3
"""Draws the shooter menu's art into assets/shooter/menu: ships, icons, level stops, the map road, panels.

Run from anywhere: python3 tools/shooterart/menu_art.py. Standard library only; every picture is plain SVG.
The road's points are the map's level places (see shooter/menu/MoreLevel.cpp): one picture serves every group,
turned upside down on even groups, and its two ends meet the next pictures' ends.
"""
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "shooter", "menu")

NIGHT = "#0B0F2E"
NIGHT_2 = "#1B2260"
TEXT = "#F4F6FF"
GOLD = "#FFC93C"
GOLD_DARK = "#E09A12"
GEM = "#3EE6D0"
GEM_DARK = "#1A9DB8"


def write(name, body, w, h):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def stars(w, h, count, seed, big=0.08):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(1.5, 3.2) if rnd.random() > big else rnd.uniform(4.0, 6.5)
        a = rnd.uniform(0.35, 0.95)
        colour = rnd.choice(["#FFFFFF", "#CFE3FF", "#FFE8C2"])
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}" fill-opacity="{a:.2f}"/>\n')
    return "".join(out)


def background():
    body = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{NIGHT}"/><stop offset="0.6" stop-color="#141A4A"/>'
            f'<stop offset="1" stop-color="#2A1F5E"/></linearGradient></defs>\n'
            f'<rect width="1080" height="1920" fill="url(#g)"/>\n'
            # The ringed planet keeps right of "Choose your ship" and above the next-ship arrow, clear of the
            # title, which lies between y 215 and 530 of this picture from a tall phone to a tablet.
            '<circle cx="960" cy="600" r="90" fill="#5B3FD1" fill-opacity="0.55"/>\n'
            '<circle cx="936" cy="582" r="90" fill="#7A5CF0" fill-opacity="0.35"/>\n'
            '<ellipse cx="960" cy="600" rx="150" ry="24" fill="none" stroke="#B9A8FF" stroke-opacity="0.5" stroke-width="8"/>\n'
            '<circle cx="120" cy="1760" r="46" fill="#1E7FA8" fill-opacity="0.55"/>\n'
            '<circle cx="108" cy="1748" r="46" fill="#3FA7D6" fill-opacity="0.35"/>\n'
            + stars(1080, 1920, 170, 7))
    write("background.svg", body, 1080, 1920)


def star_tile():
    # Clear between the stars: the tiles scroll over the map's plain night colour.
    write("map_stars.svg", stars(1424, 1920, 120, 11, 0.05), 1424, 1920)


SHIPS = [  # body, wing, cockpit, flame
    ("#4FC3F7", "#1E88E5", "#E3F6FF", "#FFB300"),
    ("#FF7043", "#D84315", "#FFF1E8", "#FFEB3B"),
    ("#9CCC65", "#558B2F", "#F1FFE3", "#FF9800"),
    ("#BA68C8", "#7B1FA2", "#F8E9FF", "#4DD0E1"),
    ("#FFD54F", "#F57F17", "#FFFDE7", "#FF5252"),
]


def ship(i):
    body, wing, glass, flame = SHIPS[i]
    shapes = [
        # wings (different cut per skin so they read apart at a glance, not just by colour)
        ['<path d="M128 96 L28 196 Q22 212 40 212 L128 184 L216 212 Q234 212 228 196 Z" fill="{w}"/>',
         '<path d="M128 84 L14 170 Q8 190 30 188 L128 160 L226 188 Q248 190 242 170 Z" fill="{w}"/>',
         '<path d="M128 110 L40 150 L30 214 L128 180 L226 214 L216 150 Z" fill="{w}"/>',
         '<path d="M128 90 Q40 130 26 206 L128 176 L230 206 Q216 130 128 90 Z" fill="{w}"/>',
         '<path d="M128 70 L20 150 L48 216 L128 186 L208 216 L236 150 Z" fill="{w}"/>'][i],
    ]
    body_svg = (
        f'<ellipse cx="128" cy="238" rx="22" ry="14" fill="{flame}" fill-opacity="0.9"/>\n'
        f'<ellipse cx="128" cy="232" rx="12" ry="9" fill="#FFFFFF" fill-opacity="0.9"/>\n'
        + shapes[0].format(w=wing) + "\n"
        f'<path d="M128 14 Q168 70 164 200 Q128 222 92 200 Q88 70 128 14 Z" fill="{body}"/>\n'
        f'<path d="M128 14 Q150 50 154 110 L128 120 Z" fill="#FFFFFF" fill-opacity="0.25"/>\n'
        f'<ellipse cx="128" cy="104" rx="18" ry="30" fill="{glass}"/>\n'
        f'<ellipse cx="122" cy="96" rx="6" ry="12" fill="#FFFFFF" fill-opacity="0.8"/>\n'
    )
    write(f"ships/ship_{i}.svg", body_svg, 256, 256)


def coin():
    write("coin.svg",
          f'<circle cx="48" cy="50" r="42" fill="{GOLD_DARK}"/>\n<circle cx="48" cy="46" r="42" fill="{GOLD}"/>\n'
          f'<circle cx="48" cy="46" r="28" fill="none" stroke="{GOLD_DARK}" stroke-width="7"/>\n'
          '<path d="M40 30 Q48 26 56 30" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="6" fill="none" stroke-linecap="round"/>\n',
          96, 96)


def gem():
    write("gem.svg",
          f'<path d="M20 36 L34 16 L62 16 L76 36 L48 84 Z" fill="{GEM_DARK}"/>\n'
          f'<path d="M20 36 L34 16 L62 16 L76 36 Z" fill="{GEM}"/>\n'
          f'<path d="M34 36 L48 16 L62 36 L48 80 Z" fill="#8FF5E8"/>\n'
          '<path d="M36 22 L44 22" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n', 96, 96)


def level_faces():
    write("level_open.svg",
          '<circle cx="100" cy="106" r="90" fill="#0E6E8C"/>\n<circle cx="100" cy="98" r="90" fill="#22C1E8"/>\n'
          '<circle cx="100" cy="98" r="70" fill="#39D9FF"/>\n'
          '<path d="M52 64 Q100 30 148 64" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="10" fill="none" stroke-linecap="round"/>\n',
          200, 200)
    write("level_locked.svg",
          '<circle cx="100" cy="106" r="90" fill="#20264F"/>\n<circle cx="100" cy="98" r="90" fill="#3A4273"/>\n'
          '<circle cx="100" cy="98" r="70" fill="#4A5386"/>\n'
          '<path d="M76 92 L76 76 Q76 52 100 52 Q124 52 124 76 L124 92" stroke="#B7BEDD" stroke-width="12" fill="none"/>\n'
          '<rect x="64" y="88" width="72" height="58" rx="14" fill="#B7BEDD"/>\n'
          '<circle cx="100" cy="112" r="9" fill="#4A5386"/>\n', 200, 200)


# Road points in the picture's own frame: x from its centre, y up from its centre; the ends lie on the bottom and
# top edges. The road leaves and meets both edges straight up and down: the neighbouring pieces are this picture
# turned upside down, and only a vertical crossing runs on smoothly into a mirror image.
ROAD = [(-459, -1379.5), (536, -1062), (-530, -424), (536, 56), (-530, 880), (360, 1349), (360, 1379.5)]


def hermite(p0, t0, p1, t1, steps=32):
    out = []
    for s in range(steps):
        u = s / steps
        h00, h10 = 2 * u ** 3 - 3 * u ** 2 + 1, u ** 3 - 2 * u ** 2 + u
        h01, h11 = -2 * u ** 3 + 3 * u ** 2, u ** 3 - u ** 2
        out.append(tuple(h00 * p0[j] + h10 * t0[j] + h01 * p1[j] + h11 * t1[j] for j in range(2)))
    return out


def road_points():
    pts = ROAD
    tangents = [(0.0, 700.0)]  # leaves the bottom edge straight up
    for i in range(1, len(pts) - 2):
        tangents.append(((pts[i + 1][0] - pts[i - 1][0]) / 2, (pts[i + 1][1] - pts[i - 1][1]) / 2))
    tangents += [(0.0, 900.0), (0.0, 30.0)]  # turns straight up into the stop before the top edge, and on to it
    out = []
    for i in range(len(pts) - 1):
        out += hermite(pts[i], tangents[i], pts[i + 1], tangents[i + 1])
    out.append(pts[-1])
    return out


def road():
    pts = road_points()
    d = "M" + " L".join(f"{x + 712:.1f} {1379.5 - y:.1f}" for x, y in pts)
    body = (f'<path d="{d}" fill="none" stroke="#6B5BD6" stroke-opacity="0.45" stroke-width="64" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="#D9D2FF" stroke-opacity="0.9" stroke-width="16" stroke-dasharray="10 34" stroke-linecap="round"/>\n')
    write("road.svg", body, 1424, 2759)
    return pts


def pill(name, top, bottom):
    write(name, f'<rect x="6" y="14" width="388" height="100" rx="50" fill="{bottom}"/>\n'
                f'<rect x="6" y="6" width="388" height="100" rx="50" fill="{top}"/>\n'
                '<rect x="40" y="20" width="320" height="18" rx="9" fill="#FFFFFF" fill-opacity="0.25"/>\n', 400, 120)


def panels():
    write("panel.svg", '<rect x="4" y="10" width="392" height="386" rx="56" fill="#05081C" fill-opacity="0.5"/>\n'
                       '<rect x="4" y="4" width="392" height="386" rx="56" fill="#222A6B"/>\n'
                       '<rect x="14" y="14" width="372" height="366" rx="48" fill="none" stroke="#3C4AA8" stroke-width="6"/>\n', 400, 400)
    write("bar_back.svg", '<rect x="4" y="4" width="392" height="52" rx="26" fill="#141A45" stroke="#3C4AA8" stroke-width="6"/>\n', 400, 60)
    write("bar_fill.svg", f'<rect x="4" y="4" width="392" height="52" rx="26" fill="{GEM}"/>\n'
                          '<rect x="24" y="12" width="352" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>\n', 400, 60)
    write("chip.svg", '<rect x="4" y="4" width="392" height="112" rx="56" fill="#141A45" fill-opacity="0.85" stroke="#3C4AA8" stroke-width="6"/>\n', 400, 120)


def round_button(name, glyph, colour="#3C4AA8", top="#5566D6"):
    write(name, f'<circle cx="80" cy="86" r="72" fill="{colour}"/>\n<circle cx="80" cy="78" r="72" fill="{top}"/>\n' + glyph, 160, 160)


def buttons():
    arrow = '<path d="M96 40 L56 78 L96 116" stroke="#FFFFFF" stroke-width="18" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
    round_button("button_left.svg", arrow)
    round_button("button_right.svg", '<path d="M64 40 L104 78 L64 116" stroke="#FFFFFF" stroke-width="18" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')
    round_button("button_back.svg", '<path d="M84 44 L48 78 L84 112 M50 78 L114 78" stroke="#FFFFFF" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')
    round_button("button_mail.svg", '<rect x="38" y="50" width="84" height="60" rx="10" fill="#FFFFFF"/>\n'
                                    '<path d="M42 56 L80 86 L118 56" stroke="#5566D6" stroke-width="8" fill="none" stroke-linejoin="round"/>\n')
    round_button("button_close.svg", '<path d="M52 50 L108 106 M108 50 L52 106" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round"/>\n',
                 "#A8324A", "#E0506A")
    round_button("button_store.svg", '<path d="M40 54 L52 54 L62 98 L110 98 L120 64 L58 64" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linejoin="round" stroke-linecap="round"/>\n'
                                     '<circle cx="66" cy="114" r="8" fill="#FFFFFF"/><circle cx="106" cy="114" r="8" fill="#FFFFFF"/>\n',
                 "#B06A00", "#FF9F1C")
    pill("pill_play.svg", "#FF9F1C", "#B06A00")
    # A deep green: the white "Buy" on it has a contrast of 5:1 (a bright green gave under 2:1).
    pill("pill_buy.svg", "#178043", "#0C5229")
    pill("pill_select.svg", "#5566D6", "#2E3A8C")


AVATARS = [("#FF7043", "#FFD1BF"), ("#4FC3F7", "#D4F1FF"), ("#9CCC65", "#E6F5D3"), ("#BA68C8", "#F0D7F5")]


def avatars():
    for i, (ring, face) in enumerate(AVATARS):
        write(f"avatars/avatar_{i}.svg",
              f'<circle cx="80" cy="80" r="76" fill="{ring}"/>\n<circle cx="80" cy="80" r="62" fill="{face}"/>\n'
              f'<circle cx="80" cy="66" r="24" fill="{ring}"/>\n<path d="M36 126 Q80 80 124 126 Q80 150 36 126 Z" fill="{ring}"/>\n',
              160, 160)


def main():
    background()
    star_tile()
    for i in range(len(SHIPS)):
        ship(i)
    coin()
    gem()
    level_faces()
    pts = road()
    panels()
    buttons()
    avatars()
    # The hand-made levels' places on the first road piece (the scene's own connector, below group 0):
    # six stops evenly along the road between y 260 and 1460 of the map.
    base = 1510.5
    seg = [(x, y + base) for x, y in pts if 200 <= y + base <= 1520]
    lengths = [0.0]
    for a, b in zip(seg, seg[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    for k in range(6):
        target = lengths[-1] * (0.04 + 0.92 * k / 5)
        j = next(i for i, l in enumerate(lengths) if l >= target)
        print(f"level {k + 1}: ({seg[j][0]:.0f}, {seg[j][1]:.0f})")


if __name__ == "__main__":
    main()
