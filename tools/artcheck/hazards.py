# Hazard sprites, all in warm reds and oranges: cannon, bullet and explosion, spikes, skull, rock head, death zone.
import math

from svg import (EMBER, INK, ORANGE, RED, RED_DARK, doc, f, polygon, rounded_polygon_path, shadow_filter,
                 star_points, write)

SH = shadow_filter()


def cannon(recoil=0.0, flash=0.0):
    """The cannon seen from above, barrel pointing up (its line of fire); the tile turns it."""
    b = recoil
    parts = ['<g filter="url(#shadow)">',
             '<rect x="12" y="28" width="76" height="64" rx="18" fill="#6A2D33"/>',
             '<rect x="18" y="34" width="64" height="52" rx="13" fill="#94403F"/>',
             f'<rect x="39" y="{f(12 + b)}" width="22" height="50" rx="6" fill="#3A3F55"/>',
             f'<rect x="44" y="{f(16 + b)}" width="5" height="38" rx="2.5" fill="#5A6080"/>',
             f'<rect x="35" y="{f(6 + b)}" width="30" height="13" rx="5" fill="{ORANGE}"/>',
             '<circle cx="50" cy="62" r="22" fill="#F0604A"/>',
             '<circle cx="50" cy="62" r="13" fill="#B83A33"/>',
             f'<circle cx="50" cy="62" r="6" fill="{EMBER}"/>',
             '<circle cx="24" cy="40" r="3" fill="#A8585B"/><circle cx="76" cy="40" r="3" fill="#A8585B"/>',
             '<circle cx="24" cy="80" r="3" fill="#A8585B"/><circle cx="76" cy="80" r="3" fill="#A8585B"/>',
             '</g>']
    if flash > 0:
        pts = star_points(50, 6 + b - 2, 16 * flash, 7 * flash, n=6)
        parts.append(polygon(pts, EMBER, f'opacity="{f(min(1, flash + 0.2))}"'))
        parts.append(f'<circle cx="50" cy="{f(4 + b)}" r="{f(6 * flash)}" fill="#FFF4C8"/>')
    return doc(100, 100, "\n".join(parts), SH, "cannon")


def bullet():
    body = ('<defs><radialGradient id="glow"><stop offset="0" stop-color="#FFE7A0"/>'
            f'<stop offset="0.5" stop-color="{ORANGE}" stop-opacity="0.9"/>'
            f'<stop offset="1" stop-color="{RED}" stop-opacity="0"/></radialGradient></defs>'
            f'<path d="M40,52 Q50,96 60,52 Z" fill="{ORANGE}" opacity="0.55"/>'
            '<circle cx="50" cy="48" r="22" fill="url(#glow)"/>'
            f'<circle cx="50" cy="48" r="13" fill="{RED}"/>'
            f'<circle cx="50" cy="48" r="8" fill="{EMBER}"/>'
            '<circle cx="47" cy="45" r="3" fill="#FFFFFF"/>')
    return doc(100, 100, body, title="cannon bullet")


def explosion(i, n=6):
    """Frame i of the burst where a bullet meets a wall: a flash, a ring and sparks that fade."""
    t = (i + 1) / n
    c = 75
    ring_r = 14 + 46 * t
    op = f(max(0.0, 1.0 - t * 0.85))
    parts = [f'<circle cx="{c}" cy="{c}" r="{f(ring_r)}" fill="none" stroke="{ORANGE}" '
             f'stroke-width="{f(12 * (1 - t) + 3)}" opacity="{op}"/>']
    if i < 3:
        parts.append(polygon(star_points(c, c, 30 + 10 * i, 14 + 4 * i, n=8, rot=i * 11), EMBER))
        parts.append(f'<circle cx="{c}" cy="{c}" r="{14 - 3 * i}" fill="#FFF6D8"/>')
    else:
        parts.append(f'<circle cx="{c}" cy="{c}" r="{f(20 * (1 - t) + 4)}" fill="{RED}" opacity="{op}"/>')
    for k in range(8):
        a = math.radians(k * 45 + 20)
        d = 22 + 44 * t
        parts.append(f'<circle cx="{f(c + d * math.cos(a))}" cy="{f(c + d * math.sin(a))}" '
                     f'r="{f(5 * (1 - t) + 2)}" fill="{EMBER}" opacity="{op}"/>')
    return doc(150, 150, "\n".join(parts), title="bullet explosion")


def spike_block():
    teeth = []
    for k in range(3):
        x = 28 + k * 22
        teeth += [polygon([(x - 8, 14), (x, 2), (x + 8, 14)], RED),
                  polygon([(x - 8, 86), (x, 98), (x + 8, 86)], RED),
                  polygon([(14, x - 8), (2, x), (14, x + 8)], RED),
                  polygon([(86, x - 8), (98, x), (86, x + 8)], RED)]
    body = ('<g filter="url(#shadow)">' + "".join(teeth) +
            '<rect x="12" y="12" width="76" height="76" rx="16" fill="#4A4F66"/>'
            '<rect x="20" y="20" width="60" height="60" rx="11" fill="#5D6380"/>'
            f'<path d="M50,30 L62,50 L50,70 L38,50 Z" fill="{RED}"/>'
            f'<circle cx="50" cy="50" r="5" fill="{EMBER}"/></g>')
    return doc(100, 100, body, SH, "spike block")


def spike_row(height):
    """A row of spikes on the cell next to a spike block, growing up from the block's face (the cell bottom)."""
    parts = ['<g filter="url(#shadow)">']
    if height > 0:
        for k in range(4):
            x = 14 + k * 24
            tip = 96 - height
            parts.append(f'<path d="M{x - 10},96 L{x},{f(tip)} L{x + 10},96 Z" fill="{RED}"/>')
            parts.append(f'<path d="M{x},{f(tip)} L{x + 10},96 L{x + 3},96 Z" fill="{RED_DARK}"/>')
            parts.append(f'<path d="M{x},{f(tip)} L{x - 3},{f(tip + min(14, height * 0.3))} '
                         f'L{x + 3},{f(tip + min(14, height * 0.3))} Z" fill="#FFE2C8"/>')
    parts.append('<rect x="2" y="88" width="96" height="12" rx="5" fill="#4A4F66"/>')
    for k in range(4):
        x = 14 + k * 24
        parts.append(f'<rect x="{x - 7}" y="91" width="14" height="6" rx="3" fill="#262A3A"/>')
        if height == 0:
            parts.append(f'<path d="M{x - 4},92 L{x},86 L{x + 4},92 Z" fill="{ORANGE}"/>')
    parts.append('</g>')
    return doc(100, 100, "\n".join(parts), SH, "spike row")


def skull(flap):
    """A flying skull with bat wings; flap in -1..1 moves the wing tips up and down."""
    wy = 40 - 22 * flap
    wing_l = (f'M38,46 Q22,{f(wy - 6)} 6,{f(wy)} Q14,{f(wy + 10)} 12,{f(wy + 20)} '
              f'Q20,{f(wy + 12)} 24,{f(wy + 24)} Q30,52 38,58 Z')
    wing_r = (f'M62,46 Q78,{f(wy - 6)} 94,{f(wy)} Q86,{f(wy + 10)} 88,{f(wy + 20)} '
              f'Q80,{f(wy + 12)} 76,{f(wy + 24)} Q70,52 62,58 Z')
    body = ('<g filter="url(#shadow)">'
            f'<path d="{wing_l}" fill="{RED_DARK}"/><path d="{wing_r}" fill="{RED_DARK}"/>'
            '<path d="M50,22 C68,22 76,34 76,48 C76,58 70,62 66,64 L66,74 L34,74 L34,64 '
            'C30,62 24,58 24,48 C24,34 32,22 50,22 Z" fill="#F3ECE2"/>'
            '<path d="M34,66 L66,66 L66,74 L34,74 Z" fill="#D9CFC2"/>'
            f'<ellipse cx="40" cy="48" rx="8" ry="9" fill="{INK}"/><ellipse cx="60" cy="48" rx="8" ry="9" fill="{INK}"/>'
            f'<circle cx="41" cy="49" r="3.5" fill="{ORANGE}"/><circle cx="59" cy="49" r="3.5" fill="{ORANGE}"/>'
            f'<path d="M50,55 L46,62 L54,62 Z" fill="{INK}"/>'
            f'<path d="M42,66 V74 M50,66 V74 M58,66 V74" stroke="{INK}" stroke-width="3"/>'
            '</g>')
    return doc(100, 100, body, SH, "skull")


def skull_bounce(i, n=5):
    t = (i + 1) / n
    op = f(1 - t * 0.8)
    parts = []
    for k in range(6):
        a = math.radians(k * 60 + 30)
        d = 10 + 30 * t
        parts.append(f'<circle cx="{f(50 + d * math.cos(a))}" cy="{f(50 + d * math.sin(a))}" '
                     f'r="{f(8 * (1 - t) + 2)}" fill="{EMBER}" opacity="{op}"/>')
    parts.append(f'<circle cx="50" cy="50" r="{f(10 + 26 * t)}" fill="none" stroke="{EMBER}" '
                 f'stroke-width="{f(6 * (1 - t) + 2)}" opacity="{op}"/>')
    return doc(100, 100, "".join(parts), title="skull bounce")


def rock_head(state, k=0):
    """The rock head: a stone face that puffs out spikes. state: rest, tremble, attack (k = 0..2), back (k = 0..1)."""
    size = 130
    c = size / 2
    spikes = 0.0
    if state == "attack":
        spikes = [0.45, 0.8, 1.0][k]
    elif state == "back":
        spikes = [0.6, 0.25][k]
    dx = {"tremble": (-3 if k == 0 else 3)}.get(state, 0)
    parts = ['<g filter="url(#shadow)">']
    if spikes > 0:
        pts = []
        for j in range(16):
            a = math.radians(j * 22.5)
            r = 34 + 28 * spikes if j % 2 == 0 else 34
            pts.append((c + dx + r * math.cos(a), c + r * math.sin(a)))
        parts.append(f'<path d="{rounded_polygon_path(pts, 3)}" fill="{ORANGE}"/>')
    grow = 4 * spikes
    parts.append(f'<rect x="{f(c - 40 - grow + dx)}" y="{f(c - 40 - grow)}" width="{f(80 + 2 * grow)}" '
                 f'height="{f(80 + 2 * grow)}" rx="22" fill="#B8503A"/>')
    parts.append(f'<rect x="{f(c - 33 - grow + dx)}" y="{f(c - 33 - grow)}" width="{f(66 + 2 * grow)}" '
                 f'height="{f(58 + 2 * grow)}" rx="16" fill="#D8674A"/>')
    ex = c + dx
    if spikes >= 0.8:
        # Eyes wide and mouth open: the dangerous moment.
        parts += [f'<circle cx="{f(ex - 16)}" cy="{f(c - 8)}" r="10" fill="#FFFFFF"/>',
                  f'<circle cx="{f(ex + 16)}" cy="{f(c - 8)}" r="10" fill="#FFFFFF"/>',
                  f'<circle cx="{f(ex - 16)}" cy="{f(c - 6)}" r="5" fill="{INK}"/>',
                  f'<circle cx="{f(ex + 16)}" cy="{f(c - 6)}" r="5" fill="{INK}"/>',
                  f'<path d="M{f(ex - 28)},{f(c - 24)} L{f(ex - 6)},{f(c - 16)}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
                  f'<path d="M{f(ex + 28)},{f(c - 24)} L{f(ex + 6)},{f(c - 16)}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
                  f'<ellipse cx="{f(ex)}" cy="{f(c + 18)}" rx="14" ry="9" fill="{INK}"/>',
                  f'<path d="M{f(ex - 10)},{f(c + 12)} L{f(ex - 6)},{f(c + 18)} L{f(ex - 2)},{f(c + 12)} '
                  f'M{f(ex + 2)},{f(c + 12)} L{f(ex + 6)},{f(c + 18)} L{f(ex + 10)},{f(c + 12)}" fill="#FFFFFF"/>']
    else:
        # Resting: eyes closed under a heavy brow, a grumpy line of a mouth.
        parts += [f'<path d="M{f(ex - 26)},{f(c - 20)} L{f(ex - 6)},{f(c - 14)} M{f(ex + 26)},{f(c - 20)} '
                  f'L{f(ex + 6)},{f(c - 14)}" stroke="#7A2E22" stroke-width="6" stroke-linecap="round"/>',
                  f'<path d="M{f(ex - 24)},{f(c - 4)} Q{f(ex - 16)},{f(c + 2)} {f(ex - 8)},{f(c - 4)} '
                  f'M{f(ex + 8)},{f(c - 4)} Q{f(ex + 16)},{f(c + 2)} {f(ex + 24)},{f(c - 4)}" stroke="{INK}" '
                  'stroke-width="4.5" fill="none" stroke-linecap="round"/>',
                  f'<path d="M{f(ex - 12)},{f(c + 20)} Q{f(ex)},{f(c + 14)} {f(ex + 12)},{f(c + 20)}" '
                  f'stroke="{INK}" stroke-width="4.5" fill="none" stroke-linecap="round"/>']
        if state == "tremble":
            parts.append(f'<path d="M{f(c - 52)},{f(c - 10)} l-8,-4 M{f(c - 52)},{f(c + 6)} l-9,2 '
                         f'M{f(c + 52)},{f(c - 10)} l8,-4 M{f(c + 52)},{f(c + 6)} l9,2" stroke="{EMBER}" '
                         'stroke-width="4" stroke-linecap="round"/>')
    parts.append('</g>')
    return doc(size, size, "\n".join(parts), SH, "rock head")


def death_zone(i):
    """A pool of lava inset in its cell; the bubbles rise and pop over four frames."""
    parts = ['<defs><radialGradient id="lava" cx="0.5" cy="0.45" r="0.6">'
             f'<stop offset="0" stop-color="{EMBER}"/><stop offset="0.55" stop-color="{ORANGE}"/>'
             f'<stop offset="1" stop-color="{RED_DARK}"/></radialGradient></defs>',
             '<rect x="6" y="6" width="88" height="88" rx="20" fill="#5A1C22"/>',
             '<rect x="12" y="12" width="76" height="76" rx="16" fill="url(#lava)"/>']
    bubbles = [(30, 62, 7), (64, 38, 6), (58, 70, 5), (38, 32, 4)]
    for j, (x, y, r) in enumerate(bubbles):
        ph = ((i + j) % 4) / 4.0
        rr = r * (0.6 + 0.6 * ph)
        parts.append(f'<circle cx="{x}" cy="{f(y - 6 * ph)}" r="{f(rr)}" fill="{EMBER}" opacity="{f(1 - ph * 0.7)}"/>')
        parts.append(f'<circle cx="{f(x - rr * 0.3)}" cy="{f(y - 6 * ph - rr * 0.3)}" r="{f(rr * 0.35)}" fill="#FFF2C4"/>')
    parts.append(f'<path d="M22,24 Q50,14 78,24" stroke="#FFF2C4" stroke-width="4" fill="none" opacity="0.5" '
                 'stroke-linecap="round"/>')
    return doc(100, 100, "\n".join(parts), title="death zone")


def draw(root):
    out = [write(root, "hazards/cannon/base.svg", cannon())]
    for i, (rc, fl) in enumerate([(9, 1.0), (6, 0.6), (3, 0.25)]):
        out.append(write(root, f"hazards/cannon/fire_{i}.svg", cannon(rc, fl)))
    out.append(write(root, "hazards/cannon/bullet.svg", bullet()))
    for i in range(6):
        out.append(write(root, f"hazards/cannon/explosion_{i}.svg", explosion(i)))
    out.append(write(root, "hazards/spike/block.svg", spike_block()))
    out.append(write(root, "hazards/spike/row_rest.svg", spike_row(0)))
    for i, h in enumerate([30, 62, 80]):
        out.append(write(root, f"hazards/spike/row_out_{i}.svg", spike_row(h)))
    for i, fl in enumerate([1.0, 0.2, -1.0, 0.2]):
        out.append(write(root, f"hazards/skull/fly_{i}.svg", skull(fl)))
    for i in range(5):
        out.append(write(root, f"hazards/skull/bounce_{i}.svg", skull_bounce(i)))
    out.append(write(root, "hazards/rock_head/rest.svg", rock_head("rest")))
    for k in range(2):
        out.append(write(root, f"hazards/rock_head/tremble_{k}.svg", rock_head("tremble", k)))
    for k in range(3):
        out.append(write(root, f"hazards/rock_head/attack_{k}.svg", rock_head("attack", k)))
    for k in range(2):
        out.append(write(root, f"hazards/rock_head/back_{k}.svg", rock_head("back", k)))
    for i in range(4):
        out.append(write(root, f"hazards/death_zone/lava_{i}.svg", death_zone(i)))
    return out
