# Interface sprites: HUD pieces, buttons, popup panels, the transition square, background and the tutorial hand.
from helpers import coin
from svg import (GOLD, INK, RED, TEAL, TEAL_DARK, VIOLET, VIOLET_DARK, doc, shadow_filter, star_points, polygon,
                 write)

SH = shadow_filter(4, 6, 0.45)
BTN = 160


def round_button(fill, dark, glyph):
    body = (f'<g filter="url(#shadow)"><circle cx="80" cy="80" r="68" fill="{dark}"/>'
            f'<circle cx="80" cy="74" r="64" fill="{fill}"/></g>'
            '<path d="M38,52 Q80,14 122,52" stroke="#FFFFFF" stroke-width="6" fill="none" opacity="0.25" '
            'stroke-linecap="round"/>' + glyph)
    return doc(BTN, BTN, body, SH)


def pill_button(w, h, fill, dark, glyph):
    r = h / 2 - 8
    body = (f'<g filter="url(#shadow)"><rect x="8" y="10" width="{w - 16}" height="{h - 20}" rx="{r}" fill="{dark}"/>'
            f'<rect x="8" y="6" width="{w - 16}" height="{h - 22}" rx="{r}" fill="{fill}"/></g>' + glyph)
    return doc(w, h, body, SH)


def gear(cx, cy, r, col):
    teeth = []
    for k in range(8):
        teeth.append(f'<rect x="{cx - 7}" y="{cy - r - 9}" width="14" height="18" rx="4" fill="{col}" '
                     f'transform="rotate({k * 45} {cx} {cy})"/>')
    return ("".join(teeth) + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{col}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.42}" fill="#4A5578"/>')


def hand():
    """The tutorial hand: a glove pointing up, its fingertip at the top middle of the sprite."""
    body = ('<g filter="url(#shadow)">'
            f'<path d="M44,10 C44,4 56,4 56,10 V44 C58,40 68,40 68,46 C70,42 80,42 80,50 C82,46 90,48 90,56 '
            f'V72 C90,86 80,96 64,96 H52 C42,96 36,90 30,82 L14,62 C10,56 18,50 24,54 L44,68 Z" '
            f'fill="#FFFFFF" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M56,46 V60 M68,48 V62 M80,54 V64" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
            'opacity="0.5"/></g>')
    return doc(100, 100, body, shadow_filter(2, 3, 0.5), "tutorial hand")


def draw(root):
    out = []
    W = "#FFFFFF"
    out.append(write(root, "ui/button_settings.svg", round_button("#5A6690", "#3C4566", gear(80, 74, 26, W))))
    out.append(write(root, "ui/button_shop.svg", round_button(VIOLET, VIOLET_DARK,
        '<path d="M50,62 H110 L104,112 H56 Z" fill="#FFFFFF"/>'
        '<path d="M64,64 V54 C64,34 96,34 96,54 V64" stroke="#FFFFFF" stroke-width="8" fill="none"/>')))
    out.append(write(root, "ui/button_close.svg", round_button(RED, "#B8362E",
        '<path d="M56,50 L104,98 M104,50 L56,98" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>')))
    out.append(write(root, "ui/button_play.svg", pill_button(420, 170, TEAL, TEAL_DARK,
        '<path d="M186,46 L246,80 L186,114 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>')))
    out.append(write(root, "ui/button_continue.svg", pill_button(420, 170, TEAL, TEAL_DARK,
        '<circle cx="96" cy="80" r="30" fill="#D98E1A"/><circle cx="96" cy="80" r="24" fill="' + GOLD + '"/>'
        + polygon(star_points(96, 80, 12, 5), "#FFE89A"))))
    # A continue the balance cannot pay for: the same pill in slate, its coin greyed, so it reads as not pressable.
    out.append(write(root, "ui/button_continue_off.svg", pill_button(420, 170, "#5A6275", "#3A4152",
        '<circle cx="96" cy="80" r="30" fill="#6E7585"/><circle cx="96" cy="80" r="24" fill="#8C93A3"/>'
        + polygon(star_points(96, 80, 12, 5), "#A9AFBC"))))
    out.append(write(root, "ui/button_video.svg", pill_button(420, 170, VIOLET, VIOLET_DARK,
        '<rect x="66" y="54" width="62" height="50" rx="10" fill="#FFFFFF"/>'
        '<path d="M132,70 L156,56 V102 L132,88 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>')))
    out.append(write(root, "ui/button_restart.svg", round_button("#5A6690", "#3C4566",
        '<path d="M108,62 A32,32 0 1 0 112,90" stroke="#FFFFFF" stroke-width="12" fill="none" stroke-linecap="round"/>'
        '<path d="M96,40 L122,58 L96,74 Z" fill="#FFFFFF"/>')))
    for name, on in (("sound", True), ("sound", False), ("music", True), ("music", False)):
        if name == "sound":
            g = ('<path d="M46,62 H62 L86,42 V106 L62,86 H46 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" '
                 'stroke-linejoin="round"/>')
            if on:
                g += ('<path d="M98,56 Q110,74 98,92 M108,46 Q126,74 108,102" stroke="#FFFFFF" stroke-width="7" '
                      'fill="none" stroke-linecap="round"/>')
        else:
            g = ('<path d="M66,98 V48 L110,40 V90" stroke="#FFFFFF" stroke-width="8" fill="none" stroke-linejoin="round"/>'
                 '<ellipse cx="58" cy="100" rx="13" ry="10" fill="#FFFFFF"/><ellipse cx="102" cy="92" rx="13" ry="10" fill="#FFFFFF"/>')
        if not on:
            g += f'<path d="M44,44 L116,108" stroke="{RED}" stroke-width="12" stroke-linecap="round"/>'
        fill, dark = (TEAL, TEAL_DARK) if on else ("#5A6690", "#3C4566")
        out.append(write(root, f"ui/button_{name}_{'on' if on else 'off'}.svg", round_button(fill, dark, g)))
    # The settings switches: a track with its knob at the right in teal (on) or at the left in slate (off), so
    # neither face looks like the popup's red close button above them.
    for on in (True, False):
        track, knob_x = (TEAL, 132) if on else ("#3C4566", 68)
        mark = ('<path d="M52,70 L64,82 L86,58" stroke="#FFFFFF" stroke-width="9" fill="none" '
                'stroke-linecap="round" stroke-linejoin="round"/>') if on else (
                '<circle cx="142" cy="70" r="13" fill="none" stroke="#8C93A3" stroke-width="7"/>')
        body = (f'<g filter="url(#shadow)"><rect x="10" y="14" width="180" height="112" rx="56" fill="{track}"/></g>'
                + mark + f'<g filter="url(#shadow)"><circle cx="{knob_x}" cy="70" r="44" fill="#FFFFFF"/></g>')
        out.append(write(root, f"ui/switch_{'on' if on else 'off'}.svg", doc(200, 140, body, shadow_filter(2, 3, 0.4))))
    out.append(write(root, "ui/coin_icon.svg", coin(1.0, 100, 40)))
    out.append(write(root, "ui/level_badge.svg", doc(460, 140,
        '<g filter="url(#shadow)"><rect x="10" y="10" width="440" height="112" rx="56" fill="#232A40"/></g>'
        '<rect x="18" y="16" width="424" height="98" rx="49" fill="none" stroke="#3D4770" stroke-width="4"/>', SH)))
    out.append(write(root, "ui/check_on.svg", doc(80, 80,
        f'<g filter="url(#shadow)"><circle cx="40" cy="38" r="30" fill="{GOLD}"/></g>'
        '<path d="M26,38 L36,48 L55,28" stroke="#FFFFFF" stroke-width="8" fill="none" stroke-linecap="round" '
        'stroke-linejoin="round"/>', shadow_filter(2, 3, 0.4))))
    out.append(write(root, "ui/check_off.svg", doc(80, 80,
        '<circle cx="40" cy="38" r="27" fill="#1B2032" stroke="#4A5578" stroke-width="5"/>')))
    out.append(write(root, "ui/panel.svg", doc(900, 1100,
        '<g filter="url(#shadow)"><rect x="20" y="20" width="860" height="1050" rx="56" fill="#232A40"/></g>'
        '<rect x="32" y="32" width="836" height="1026" rx="46" fill="none" stroke="#3A4466" stroke-width="6"/>'
        '<rect x="32" y="32" width="836" height="150" rx="46" fill="#2C3452"/>', SH)))
    out.append(write(root, "ui/panel_small.svg", doc(900, 700,
        '<g filter="url(#shadow)"><rect x="20" y="20" width="860" height="650" rx="56" fill="#232A40"/></g>'
        '<rect x="32" y="32" width="836" height="626" rx="46" fill="none" stroke="#3A4466" stroke-width="6"/>', SH)))
    out.append(write(root, "ui/shop_item.svg", doc(280, 340,
        '<g filter="url(#shadow)"><rect x="12" y="10" width="256" height="314" rx="34" fill="#2C3452"/></g>'
        '<rect x="28" y="26" width="224" height="200" rx="24" fill="#1B2032"/>', SH)))
    out.append(write(root, "ui/shop_item_selected.svg", doc(280, 340,
        f'<g filter="url(#shadow)"><rect x="12" y="10" width="256" height="314" rx="34" fill="{TEAL}"/></g>'
        '<rect x="20" y="18" width="240" height="298" rx="28" fill="#2C3452"/>'
        '<rect x="28" y="26" width="224" height="200" rx="24" fill="#1B2032"/>', SH)))
    out.append(write(root, "ui/lock.svg", doc(100, 100,
        '<path d="M32,46 V34 C32,12 68,12 68,34 V46" stroke="#C9D0E6" stroke-width="9" fill="none"/>'
        '<rect x="22" y="44" width="56" height="44" rx="10" fill="#C9D0E6"/><circle cx="50" cy="64" r="6" fill="#232A40"/>')))
    out.append(write(root, "ui/tab_on.svg", doc(400, 120,
        f'<rect x="6" y="6" width="388" height="108" rx="40" fill="{VIOLET}"/>')))
    out.append(write(root, "ui/tab_off.svg", doc(400, 120,
        '<rect x="6" y="6" width="388" height="108" rx="40" fill="#2C3452"/>')))
    out.append(write(root, "ui/win_banner.svg", doc(800, 320,
        '<g filter="url(#shadow)">'
        f'<path d="M40,150 L120,130 L120,230 L40,250 L80,200 Z" fill="{VIOLET_DARK}"/>'
        f'<path d="M760,150 L680,130 L680,230 L760,250 L720,200 Z" fill="{VIOLET_DARK}"/>'
        f'<rect x="100" y="110" width="600" height="120" rx="30" fill="{VIOLET}"/></g>'
        + polygon(star_points(400, 70, 58, 26), GOLD) + polygon(star_points(270, 92, 38, 17), GOLD)
        + polygon(star_points(530, 92, 38, 17), GOLD), SH)))
    out.append(write(root, "ui/transition.svg", doc(100, 100, '<rect width="100" height="100" fill="#000000"/>')))
    out.append(write(root, "ui/background.svg", doc(1080, 1920,
        '<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1A1F30"/>'
        '<stop offset="1" stop-color="#0F121B"/></linearGradient>'
        '<rect width="1080" height="1920" fill="url(#bg)"/>'
        '<g fill="#FFFFFF" opacity="0.04"><circle cx="160" cy="240" r="120"/><circle cx="930" cy="520" r="180"/>'
        '<circle cx="260" cy="1500" r="220"/><circle cx="880" cy="1760" r="110"/></g>')))
    out.append(write(root, "ui/hand.svg", hand()))
    return out
