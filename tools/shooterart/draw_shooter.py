#!/usr/bin/env python3
# Draws the shoot-'em-up's sprites (enemies, bullets, power-up, planets, starfield tiles) into assets/shooter/.
# Run from anywhere: python3 tools/shooterart/draw_shooter.py. The output is deterministic (fixed seeds).
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "shooter")

SHADOW = ('<filter id="shadow" x="-30%" y="-30%" width="160%" height="160%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="{b}"/><feOffset dx="0" dy="{d}" result="o"/>'
          '<feComponentTransfer><feFuncA type="linear" slope="0.45"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
GLOW = ('<filter id="glow" x="-60%" y="-60%" width="220%" height="220%">'
        '<feGaussianBlur in="SourceGraphic" stdDeviation="{b}" result="g"/>'
        '<feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def write(rel, w, h, body, defs=""):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body)
        f.write("</svg>\n")


def radial(id_, inner, outer):
    return (f'<radialGradient id="{id_}" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>')


# Enemies: drawn nose down (they fly down the screen), 256 px boxes; bright, warm hulls against the dark sky.
def enemies():
    sh = SHADOW.format(b=4, d=5)
    # dart: small, fast, a magenta arrowhead
    write("enemies/dart.svg", 256, 256,
          '<g filter="url(#shadow)">'
          '<path d="M128 236 L40 60 Q36 40 58 46 L128 84 L198 46 Q220 40 216 60 Z" fill="#E0407B"/>'
          '<path d="M128 236 L92 110 L128 84 L164 110 Z" fill="#FF7FA8"/>'
          '<ellipse cx="128" cy="130" rx="16" ry="24" fill="#2B1030"/>'
          '<ellipse cx="123" cy="124" rx="5" ry="9" fill="#FFFFFF" fill-opacity="0.6"/></g>', sh)
    # wasp: medium, striped amber body with wings
    write("enemies/wasp.svg", 256, 256,
          '<g filter="url(#shadow)">'
          '<ellipse cx="62" cy="110" rx="48" ry="26" fill="#FFE08A" fill-opacity="0.85" transform="rotate(-20 62 110)"/>'
          '<ellipse cx="194" cy="110" rx="48" ry="26" fill="#FFE08A" fill-opacity="0.85" transform="rotate(20 194 110)"/>'
          '<ellipse cx="128" cy="128" rx="46" ry="86" fill="#FFB020"/>'
          '<rect x="84" y="96" width="88" height="16" rx="8" fill="#5A3A10"/>'
          '<rect x="84" y="132" width="88" height="16" rx="8" fill="#5A3A10"/>'
          '<path d="M128 236 L108 196 L148 196 Z" fill="#5A3A10"/>'
          '<circle cx="108" cy="186" r="12" fill="#2B1030"/><circle cx="148" cy="186" r="12" fill="#2B1030"/>'
          '<circle cx="104" cy="182" r="4" fill="#FFFFFF"/><circle cx="144" cy="182" r="4" fill="#FFFFFF"/></g>', sh)
    # manta: wide, violet ray with glowing eyes
    write("enemies/manta.svg", 320, 256,
          '<g filter="url(#shadow)">'
          '<path d="M160 226 Q120 200 24 90 Q14 70 40 74 Q110 90 160 40 Q210 90 280 74 Q306 70 296 90 Q200 200 160 226 Z" fill="#8E6CF0"/>'
          '<path d="M160 200 Q132 170 96 100 Q132 96 160 64 Q188 96 224 100 Q188 170 160 200 Z" fill="#B9A2FF"/>'
          '<circle cx="136" cy="160" r="12" fill="#FF4D6D"/><circle cx="184" cy="160" r="12" fill="#FF4D6D"/>'
          '<circle cx="133" cy="156" r="4" fill="#FFFFFF"/><circle cx="181" cy="156" r="4" fill="#FFFFFF"/></g>', sh)
    # orb: round, teal drone with a ring
    write("enemies/orb.svg", 256, 256,
          '<g filter="url(#shadow)">'
          '<ellipse cx="128" cy="128" rx="112" ry="40" fill="none" stroke="#8FF0E4" stroke-width="12"/>'
          '<circle cx="128" cy="128" r="74" fill="url(#orbg)"/>'
          '<circle cx="128" cy="150" r="26" fill="#0E2E2C"/><circle cx="128" cy="156" r="12" fill="#FF6B4A"/>'
          '<path d="M16 128 A112 40 0 0 0 240 128" fill="none" stroke="#C8FFF7" stroke-width="12"/></g>',
          sh + radial("orbg", "#8FF0E4", "#1C8F86"))
    # hulk: big, armoured red gunship
    write("enemies/hulk.svg", 320, 320,
          '<g filter="url(#shadow)">'
          '<path d="M160 300 L96 250 L40 250 Q24 250 24 232 L24 90 Q24 60 54 60 L266 60 Q296 60 296 90 L296 232 Q296 250 280 250 L224 250 Z" fill="#C63A33"/>'
          '<rect x="56" y="80" width="208" height="140" rx="30" fill="#FF5A4A"/>'
          '<rect x="36" y="200" width="34" height="70" rx="12" fill="#5A1A18"/>'
          '<rect x="250" y="200" width="34" height="70" rx="12" fill="#5A1A18"/>'
          '<rect x="110" y="30" width="100" height="60" rx="20" fill="#8A2420"/>'
          '<ellipse cx="160" cy="170" rx="44" ry="30" fill="#2B1010"/>'
          '<ellipse cx="150" cy="162" rx="14" ry="8" fill="#FFC45C"/></g>', sh)
    # boss: the dreadnought of level 6, nose down, wide
    write("enemies/boss.svg", 640, 480,
          '<g filter="url(#shadow)">'
          '<path d="M320 460 L230 380 L60 330 Q20 318 24 280 L40 120 Q46 80 90 84 L320 40 L550 84 Q594 80 600 120 L616 280 Q620 318 580 330 L410 380 Z" fill="#6A2C8C"/>'
          '<path d="M320 420 L250 350 L110 300 L120 140 L320 100 L520 140 L530 300 L390 350 Z" fill="#9B45C9"/>'
          '<path d="M320 400 L270 330 L270 170 L320 140 L370 170 L370 330 Z" fill="#D07BFF"/>'
          '<rect x="60" y="250" width="60" height="120" rx="18" fill="#3A1450"/>'
          '<rect x="520" y="250" width="60" height="120" rx="18" fill="#3A1450"/>'
          '<circle cx="320" cy="250" r="46" fill="#1A0826"/><circle cx="320" cy="262" r="24" fill="#FF3D6E"/>'
          '<circle cx="312" cy="252" r="8" fill="#FFFFFF"/>'
          '<circle cx="180" cy="200" r="18" fill="#FF3D6E"/><circle cx="460" cy="200" r="18" fill="#FF3D6E"/></g>', sh)


# Bullets: the ship's are cool cyan and white and point up; the enemies' are warm (orange, pink-red) and round.
def bullets():
    write("bullets/laser.svg", 40, 120,
          '<g filter="url(#glow)"><rect x="10" y="8" width="20" height="104" rx="10" fill="#3FE0FF"/>'
          '<rect x="15" y="14" width="10" height="92" rx="5" fill="#FFFFFF"/></g>', GLOW.format(b=3))
    write("bullets/pellet.svg", 64, 64,
          '<g filter="url(#glow)"><circle cx="32" cy="32" r="20" fill="#FF8A3D"/>'
          '<circle cx="32" cy="32" r="10" fill="#FFE1B0"/></g>', GLOW.format(b=4))
    write("bullets/bolt.svg", 48, 110,
          '<g filter="url(#glow)"><path d="M24 100 L10 40 Q24 6 38 40 Z" fill="#FF3D6E"/>'
          '<path d="M24 86 L17 44 Q24 24 31 44 Z" fill="#FFD0DC"/></g>', GLOW.format(b=4))
    write("bullets/orb.svg", 96, 96,
          '<g filter="url(#glow)"><circle cx="48" cy="48" r="32" fill="#FF5A1F"/>'
          '<circle cx="48" cy="48" r="20" fill="#FFC45C"/><circle cx="44" cy="42" r="8" fill="#FFFFFF"/></g>',
          GLOW.format(b=6))


def bonus():
    write("bonus/power.svg", 160, 160,
          '<g filter="url(#shadow)"><path d="M80 10 L142 45 L142 115 L80 150 L18 115 L18 45 Z" fill="#2EC46A"/>'
          '<path d="M80 26 L128 53 L128 107 L80 134 L32 107 L32 53 Z" fill="#7CF0A6"/>'
          '<path d="M90 34 L54 88 L78 88 L68 128 L106 70 L82 70 Z" fill="#FFFFFF"/></g>',
          SHADOW.format(b=4, d=4))


def planets():
    write("planets/ringed.svg", 400, 400,
          '<ellipse cx="200" cy="200" rx="190" ry="52" fill="none" stroke="#E8C07A" stroke-opacity="0.55" stroke-width="14" transform="rotate(-18 200 200)"/>'
          '<circle cx="200" cy="200" r="110" fill="url(#pa)"/>'
          '<path d="M96 170 Q200 150 304 180" stroke="#C98A4A" stroke-width="14" fill="none" stroke-opacity="0.6"/>'
          '<path d="M92 220 Q200 200 306 230" stroke="#C98A4A" stroke-width="10" fill="none" stroke-opacity="0.5"/>'
          '<path d="M14 240 A190 52 0 0 0 386 160" fill="none" stroke="#F6DCA8" stroke-opacity="0.8" stroke-width="14" transform="rotate(-18 200 200)"/>',
          radial("pa", "#F2CF8E", "#9A5A2A"))
    write("planets/lava.svg", 300, 300,
          '<circle cx="150" cy="150" r="130" fill="url(#pb)"/>'
          '<circle cx="110" cy="120" r="26" fill="#5A1A12" fill-opacity="0.6"/>'
          '<circle cx="190" cy="190" r="34" fill="#5A1A12" fill-opacity="0.5"/>'
          '<circle cx="180" cy="90" r="14" fill="#5A1A12" fill-opacity="0.5"/>'
          '<path d="M60 180 Q110 160 150 200 T240 170" stroke="#FFB04A" stroke-width="6" fill="none" stroke-opacity="0.7"/>',
          radial("pb", "#FF8A5A", "#7A2418"))
    write("planets/ice.svg", 360, 360,
          '<circle cx="180" cy="180" r="160" fill="url(#pc)"/>'
          '<path d="M30 150 Q180 120 330 150" stroke="#E4F6FF" stroke-width="18" fill="none" stroke-opacity="0.35"/>'
          '<path d="M26 210 Q180 190 334 215" stroke="#E4F6FF" stroke-width="12" fill="none" stroke-opacity="0.3"/>'
          '<ellipse cx="130" cy="110" rx="40" ry="20" fill="#FFFFFF" fill-opacity="0.25"/>',
          radial("pc", "#9ED8FF", "#23508A"))


# Two starfield tiles of one height: a deep blue wash with scattered stars; they leapfrog as they scroll.
def starfield():
    w, h = 800, 1000
    for name, seed, tint in (("stars_a", 11, "#0B1026"), ("stars_b", 23, "#0B1026")):
        rnd = random.Random(seed)
        parts = [f'<rect width="{w}" height="{h}" fill="{tint}"/>']
        # Nebulae: soft radial washes (a gradient, not a blur, so they fade without rings).
        defs = ""
        for k in range(3):
            cx, cy, r = rnd.randint(0, w), rnd.randint(80, h - 80), rnd.randint(160, 300)
            col = rnd.choice(["#3A2A7A", "#1A407A", "#5A2060"])
            defs += (f'<radialGradient id="neb{k}"><stop offset="0" stop-color="{col}" stop-opacity="0.32"/>'
                     f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient>')
            parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#neb{k})"/>')
        for _ in range(150):
            x, y = rnd.uniform(4, w - 4), rnd.uniform(4, h - 4)
            r = rnd.choice([1.2, 1.5, 1.8, 2.2, 2.8])
            col = rnd.choice(["#FFFFFF", "#CFE3FF", "#FFE9C4", "#BFD0FF"])
            op = rnd.uniform(0.45, 1.0)
            parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{col}" fill-opacity="{op:.2f}"/>')
        for _ in range(6):
            x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
            parts.append(f'<path d="M{x:.0f} {y-9:.0f} L{x+2:.0f} {y:.0f} L{x:.0f} {y+9:.0f} L{x-2:.0f} {y:.0f} Z" fill="#FFFFFF"/>'
                         f'<path d="M{x-9:.0f} {y:.0f} L{x:.0f} {y+2:.0f} L{x+9:.0f} {y:.0f} L{x:.0f} {y-2:.0f} Z" fill="#FFFFFF"/>')
        write(f"background/{name}.svg", w, h, "\n".join(parts) + "\n", defs)


# End-panel badge behind the level number.
def ui():
    write("ui/badge.svg", 200, 200,
          '<g filter="url(#shadow)"><circle cx="100" cy="100" r="84" fill="#3FE0FF"/>'
          '<circle cx="100" cy="100" r="68" fill="#17305A"/></g>', SHADOW.format(b=4, d=4))


if __name__ == "__main__":
    enemies()
    bullets()
    bonus()
    planets()
    starfield()
    ui()
