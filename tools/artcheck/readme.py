# Writes the two asset READMEs (every sprite and every clip, with what each is for) from the drawn files.
import json
import os
import re
from collections import OrderedDict

# What each group of sprites is for; a group is a file name with its trailing frame number dropped.
PURPOSE = [
    (r"tiles/walls/(\w+)/(\w+?)_inner_(\w+)", "{1} with the diagonal corners {2} open as well, theme {0}"),
    (r"tiles/walls/(\w+)/corner_(\w+)", "outer corner {1} of a wall outline (rounded), theme {0}"),
    (r"tiles/walls/(\w+)/inner_(\w+)", "inner corner {1}: walls on all four sides, diagonal corner(s) {1} open (the lip turns round them), theme {0}"),
    (r"tiles/walls/(\w+)/wall_(\w+)", "straight edge, open side {1}, theme {0}"),
    (r"tiles/walls/(\w+)/full", "wall with walls all round (no open side), theme {0}"),
    (r"tiles/walls/(\w+)/isolated", "lone wall cell, open on all four sides, theme {0}"),
    (r"tiles/walls/(\w+)/end_(\w+)", "end of a one-cell-thick wall pointing {1} (open on three sides), theme {0}"),
    (r"tiles/walls/(\w+)/bar_H", "one-cell-thick horizontal wall (open top and down), theme {0}"),
    (r"tiles/walls/(\w+)/bar_V", "one-cell-thick vertical wall (open left and right), theme {0}"),
    (r"tiles/floor/plain", "unpainted floor cell (muted, untinted): a paintable cell's fill renderer"),
    (r"tiles/floor/under", "the floor's ground colour under the whole level map, below the tiles"),
    (r"tiles/floor/edge_(\w+)", "unpainted floor shaded along sides {0} (the sides next to non-floor cells)"),
    (r"tiles/paint/plain", "painted floor, white: tint with the palette's fillColor"),
    (r"tiles/paint/edge_(\w+)", "painted floor shaded along sides {0}, white: tint with fillColor"),
    (r"hazards/cannon/base", "cannon at rest, barrel up (the line of fire is the cannon's local up)"),
    (r"hazards/cannon/fire", "cannon recoil and muzzle flash, strongest first"),
    (r"hazards/cannon/bullet", "cannon bullet flying up its local y, trail below"),
    (r"hazards/cannon/explosion", "burst where the bullet meets a wall (150 x 150: 1.5 units)"),
    (r"hazards/spike/block", "the spike cell itself: a steel block with teeth"),
    (r"hazards/spike/row_rest", "spike row hidden: base plate on the block's face with tips showing (points +y, base at the cell bottom)"),
    (r"hazards/spike/row_out", "spike row coming out, low to full"),
    (r"hazards/skull/fly", "flying skull, wing flap frames"),
    (r"hazards/skull/bounce", "skull bounce effect, a small burst"),
    (r"hazards/rock_head/rest", "rock head at rest, eyes closed"),
    (r"hazards/rock_head/tremble", "rock head about to attack, shaking"),
    (r"hazards/rock_head/attack", "rock head puffing its spikes out (130 x 130: 1.3 units)"),
    (r"hazards/rock_head/back", "rock head pulling its spikes back in"),
    (r"hazards/death_zone/lava", "death zone: bubbling lava pool"),
    (r"helpers/shifter/(\w+)_action", "shifter {0} lit up while it deflects"),
    (r"helpers/shifter/(\w+)", "shifter {0}: a deflector filling the {0} half of its cell"),
    (r"helpers/teleport/(\d)_(\w+)_idle", "teleport pair {0}, {1} portal, swirl frames"),
    (r"helpers/teleport/(\d)_(\w+)_enter", "teleport pair {0}, {1} portal flashing when used"),
    (r"helpers/timer_wall/open", "timer wall passable: corner brackets and a clock"),
    (r"helpers/timer_wall/closing", "timer wall closing, growing block"),
    (r"helpers/timer_wall/closed", "timer wall closed, its clock running down over 2 s"),
    (r"items/coin/spin", "coin turning on its axis"),
    (r"items/coin/collected", "coin sparkle when collected"),
    (r"player/(\w+)/idle", "character {0}: standing (feet down, facing +x)"),
    (r"player/(\w+)/run", "character {0}: sliding along +x, speed lines behind"),
    (r"player/(\w+)/die", "character {0}: death, played once (also at a win); the last frame is nearly empty"),
    (r"effects/landing", "landing dust on the wall face: the face is the sprite's middle line, the puff rises away from the wall"),
    (r"ui/hand", "tutorial hand, finger up, fingertip at the top middle"),
    (r"ui/button_(\w+)", "button: {0}"),
    (r"ui/coin_icon", "HUD coin icon"),
    (r"ui/level_badge", "pill behind the \"Level N\" text"),
    (r"ui/check_(\w+)", "level variant check box, {0}"),
    (r"ui/panel_small", "popup panel, short (coming soon, settings)"),
    (r"ui/panel", "popup panel with a header band (lose, shop)"),
    (r"ui/shop_item_selected", "shop character card, the selected one"),
    (r"ui/shop_item", "shop character card"),
    (r"ui/lock", "lock over a character not bought yet"),
    (r"ui/tab_(\w+)", "shop tab, {0}"),
    (r"ui/win_banner", "win overlay banner with stars"),
    (r"ui/transition", "opaque black square: the full-screen transition and popup shadows (set its alpha)"),
    (r"ui/background", "the level background, 1080 x 1920"),
    (r"editor/(\w+)", "level editor tile {0} (64 x 64, the tileset's tile size)"),
]

HEAD = """# Sprites

Every puzzle sprite, by the name code uses with `engine::Sprites::Get` or in clips and tile assets (a path
relative to the asset folder). All are SVG drawn for this game. Sizes: 100 pixels are one world unit, so a
cell-sized sprite is 100 x 100; a few effects are larger (noted). Pivots are the centre.

Look: flat shapes with rounded corners and soft drop shadows, no line thinner than 3 px, a dark calm
background, hazards warm red and orange, helpers teal and violet.

## Tinting and palettes

Walls (`tiles/walls/...`) and paint (`tiles/paint/...`) are drawn in white and light greys so that a colour
multiplies them into one tone: give the tile (tile asset "color") or the renderer the palette colour.
Unpainted floor (`tiles/floor/...`), hazards, helpers, characters and UI carry their own colours and are
used untinted (white).

`palettes.json` holds the level palettes (`LevelColorData`: wallColor, fillColor, playerColor, enemyColor as
r, g, b, a floats, and the same as hex). Each keeps paint light, walls mid and the floor dark, so none relies
on hue alone. Suggested uses: playerColor for the character's trail, enemyColor for hazard highlights.

## Walls and the rule tile

Three wall themes (`LevelThemeData` sets): `soft`, `brick`, `pebble`, each with the same pieces in
`tiles/walls/<theme>/`. A piece is named by what is open (not wall) around the cell: T top, L left, R right,
D down; and open diagonal corners TL, TR, DL, DR where both sides next to the corner are walls. The twelve
roles map one to one onto the `LevelThemeData` and `WallTile` fields: `corner_TL` is
`tiles/walls/<theme>/corner_TL.svg` and so on. Also `full`, `isolated`, `end_T/L/R/D` (the end of a
one-cell-thick wall pointing that way), `bar_H/V`, and every piece with extra open diagonal corners
(`wall_T_inner_DL`, `corner_TL_inner_DR`, `inner_TL_TR`, ...): 47 pieces a theme, one per neighbourhood a
wall cell can have. Outer corners are rounded; inner corners stay filled and the light lip turns round them.

`tiles/walls/<theme>/rules.json` holds the rules for the wall rule tile in the engine's `RuleTile` format
(`"defaultSprite"` and `"rules"`, conditions 1 This = wall, 2 NotThis = not wall, 0 any; see
`engine/tilemap/TileAssets.h`): copy them into the wall tile asset (add `"type"` and the collider). The most
enclosed pieces come first, so that the empty cells outside a map, which match any condition for the wall
rule tile, count as wall and the map's outer border is a flat slab.

## Floor and paint

`plain` and `edge_<sides>` (sides in the order T, L, R, D, e.g. `edge_TL`, `edge_LRD`) for the paintable rule
tile: shade along the sides that border a non-floor cell. `tiles/paint/rules.json` and `tiles/floor/rules.json`
are the matching rules (1 This on a side: the same tile there; 2 NotThis: anything else). Suggested set-up: the tile map shows paint (tinted);
every paintable cell's `m_FillRenderer` shows `tiles/floor/plain.svg` on top until it is painted; cannons and
death zones use the same floor sprite for their `m_FillableRenderer`, so their cells read as painted once a
neighbour is.

## Object templates

A paintable cell's own sprite renderer is its `m_FillRenderer` (the unpainted floor, hidden once painted), so
the art of a shifter, teleport, timer wall or skull cell goes on a child object with its own renderer and
`Animator`. Cannons, rock heads, spike rows and coins animate the renderer of their own object; a cannon's
`m_FillableRenderer` is then a child showing `tiles/floor/plain.svg` under the cannon (lower sorting order).
Cannon, bullet, spike rows and landing effect are drawn for an unturned object (line of fire, spikes and
puff along +y); the tiles turn them. The character faces +x (its slide direction) with its feet down.

## Every sprite
"""


def group_of(name):
    return re.sub(r"_\d+$", "", name[:-4])


def purpose(group):
    for pattern, text in PURPOSE:
        m = re.fullmatch(pattern, group)
        if m:
            return text.format(*m.groups())
    return "?"


def write_sprites_readme(sprites_dir, names):
    groups = OrderedDict()
    for n in sorted(names):
        groups.setdefault(group_of(n), []).append(n)
    lines = [HEAD, "| sprites | what for |", "|---|---|"]
    for g, files in groups.items():
        listed = ", ".join(f"`sprites/{f}`" for f in files)
        lines.append(f"| {listed} | {purpose(g)} |")
    with open(os.path.join(sprites_dir, "README.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


ANIM_HEAD = """# Animation clips

Clips for the engine `Animator` (format in `engine/render/AnimationClip.h`), one file per clip, named
`<object>_<state>`: load with `animator.AddState("<state>", "<object>_<state>")`. The state names are the
ones the tiles play; add the states listed for an object to its animator (the first one added is the
default). A frame with the sprite "" hides the sprite. Clips that do not loop hold their last frame.

| object (template) | states, in the order to add them | clips |
|---|---|---|
| cannon | "idle", "fire" | `cannon_idle`, `cannon_fire` |
| cannon bullet (its explosion child) | "bullet_waiting_for_explode", "bullet_explode" | `cannon_explosion_bullet_waiting_for_explode`, `cannon_explosion_bullet_explode` |
| cannon bullet (optional, its own renderer) | "fly" | `cannon_bullet_fly` |
| spike row (`SpikeTrigger`) | "disappear", "action_spike" | `spike_row_disappear`, `spike_row_action_spike` |
| spike block (optional) | "idle" | `spike_block_idle` |
| flying skull | "fly" | `skull_fly` |
| skull bounce effect | "effect_idle", "effect_show" | `skull_bounce_effect_idle`, `skull_bounce_effect_show` |
| rock head | "idle", "attack", "back_to_idle" | `rock_head_idle`, `rock_head_attack`, `rock_head_back_to_idle` |
| shifter of kind K (top_right, top_left, down_right, down_left) | "idle", "action" | `shifter_K_idle`, `shifter_K_action` |
| teleport pair N (1..7), O vertical or horizontal | "idle", "enter" | `teleport_N_O_idle`, `teleport_N_O_enter` |
| timer wall | "trigger", "wall" | `timer_wall_trigger`, `timer_wall_wall` |
| death zone (optional) | "idle" | `death_zone_idle` |
| coin | "idle", "collected" | `coin_idle`, `coin_collected` |
| landing effect | frames for its `SpriteAnimationData` | `landing_effect_show` |
| character theme T (blob, robot, frog, cat, ghost) | frames for `PlayerThemeData` | `player_T_idle`, `player_T_run`, `player_T_die` |

Timing notes:
- `rock_head_idle` (1 s) and `rock_head_back_to_idle` (1.1 s) end with 0.3 s of trembling, timed to the rock
  head's 1 s rest and 0.1 s release, so the attack is announced.
- `timer_wall_wall` closes in 0.15 s and then runs its clock down over the 1.85 s left of the 2 s closed phase.
- `teleport_N_O_enter` flashes for 0.18 s and then keeps the swirl going for about 29 s (nothing plays
  "idle" again after a use).
- `coin_collected` turns the coin's collider off at once (an enabled track on "Collider2D") and hides the
  sprite at the end, so the coin is out of play.
- `landing_effect_show`: 6 frames at 0.05 s (0.3 s): `animationRate` 0.05 and those six sprites.
- Character clips use one rate, 0.1 s per frame (`animationRate` 0.1); idle and run loop, die plays once.
  Suggested themes: id 0 blob (free), 1 robot, 2 frog, 3 cat, 4 ghost (200 coins each).

## Every clip

| clip | loops | length (s) | frames |
|---|---|---|---|
"""


def write_animations_readme(anim_dir, clips):
    lines = [ANIM_HEAD.rstrip("\n")]
    for name, data in clips.items():
        frames = data["frames"]
        length = sum(fr["duration"] for fr in frames)
        shown = []
        for fr in frames[:12]:
            s = fr["sprite"].replace("sprites/", "") or '""'
            if not shown or shown[-1] != s:
                shown.append(s)
        more = " ..." if len(frames) > 12 else ""
        lines.append(f"| `{name}` | {'yes' if data['loop'] else 'no'} | {length:.2f} | "
                     f"{len(frames)}: {', '.join(shown)}{more} |")
    with open(os.path.join(anim_dir, "README.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
