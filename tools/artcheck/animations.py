# Animation clips for the engine Animator, one JSON file per clip, named <object>_<state>.
import json
import os

import helpers
import player

S = "sprites/"
HIDE = ""  # a frame that shows no sprite


def fr(name, d):
    return {"sprite": (S + name) if name else HIDE, "duration": round(d, 4)}


def clip(frames, loop=False, tracks=None):
    c = {"loop": loop, "frames": frames}
    if tracks:
        c["tracks"] = tracks
    return c


def clips():
    c = {}
    c["cannon_idle"] = clip([fr("hazards/cannon/base.svg", 1.0)], loop=True)
    c["cannon_fire"] = clip([fr("hazards/cannon/fire_0.svg", 0.05), fr("hazards/cannon/fire_1.svg", 0.05),
                             fr("hazards/cannon/fire_2.svg", 0.05), fr("hazards/cannon/base.svg", 0.05)])
    c["cannon_bullet_fly"] = clip([fr("hazards/cannon/bullet.svg", 1.0)], loop=True)
    c["cannon_explosion_bullet_waiting_for_explode"] = clip([fr(HIDE, 0.05)])
    c["cannon_explosion_bullet_explode"] = clip(
        [fr(f"hazards/cannon/explosion_{i}.svg", 0.05) for i in range(6)] + [fr(HIDE, 0.05)])

    c["spike_row_disappear"] = clip([fr("hazards/spike/row_out_1.svg", 0.04), fr("hazards/spike/row_rest.svg", 0.1)])
    c["spike_row_action_spike"] = clip([fr("hazards/spike/row_out_0.svg", 0.04), fr("hazards/spike/row_out_1.svg", 0.04),
                                        fr("hazards/spike/row_out_2.svg", 0.92)])
    c["spike_block_idle"] = clip([fr("hazards/spike/block.svg", 1.0)], loop=True)

    c["skull_fly"] = clip([fr(f"hazards/skull/fly_{i}.svg", 0.08) for i in range(4)], loop=True)
    c["skull_bounce_effect_idle"] = clip([fr(HIDE, 0.05)])
    c["skull_bounce_effect_show"] = clip([fr(f"hazards/skull/bounce_{i}.svg", 0.05) for i in range(5)] + [fr(HIDE, 0.05)])

    # The rock head trembles in the last 0.3 s of every rest, so the player can see the attack coming.
    tremble = [fr(f"hazards/rock_head/tremble_{i % 2}.svg", 0.05) for i in range(6)]
    c["rock_head_idle"] = clip([fr("hazards/rock_head/rest.svg", 0.7)] + tremble)
    c["rock_head_attack"] = clip([fr("hazards/rock_head/attack_0.svg", 0.04), fr("hazards/rock_head/attack_1.svg", 0.04),
                                  fr("hazards/rock_head/attack_2.svg", 0.92)])
    c["rock_head_back_to_idle"] = clip([fr("hazards/rock_head/back_0.svg", 0.05), fr("hazards/rock_head/back_1.svg", 0.05),
                                        fr("hazards/rock_head/rest.svg", 0.7)] + tremble)

    c["death_zone_idle"] = clip([fr(f"hazards/death_zone/lava_{i}.svg", 0.15) for i in range(4)], loop=True)

    for kind in helpers.SHIFTER_CORNERS:
        base = f"helpers/shifter/{kind}.svg"
        c[f"shifter_{kind}_idle"] = clip([fr(base, 1.0)], loop=True)
        c[f"shifter_{kind}_action"] = clip(
            [fr(f"helpers/shifter/{kind}_action.svg", 0.1), fr(base, 0.1)],
            tracks=[{"property": "scale", "keys": [{"time": 0.0, "value": 1.0}, {"time": 0.06, "value": 1.18},
                                                    {"time": 0.2, "value": 1.0}]}])

    # "enter" is never followed by another state, so after its flash it keeps the swirl turning for a long
    # while and then rests on the first idle frame.
    for n in helpers.TELEPORT_COLOURS:
        for o in ("vertical", "horizontal"):
            idle = [fr(f"helpers/teleport/{n}_{o}_idle_{p}.svg", 0.12) for p in range(3)]
            c[f"teleport_{n}_{o}_idle"] = clip(idle, loop=True)
            flash = [fr(f"helpers/teleport/{n}_{o}_enter_{k}.svg", 0.06) for k in range(3)]
            c[f"teleport_{n}_{o}_enter"] = clip(flash + idle * 80 + [idle[0]])

    c["timer_wall_trigger"] = clip([fr("helpers/timer_wall/open_0.svg", 0.5), fr("helpers/timer_wall/open_1.svg", 0.5)],
                                   loop=True)
    c["timer_wall_wall"] = clip([fr(f"helpers/timer_wall/closing_{k}.svg", 0.05) for k in range(3)] +
                                [fr(f"helpers/timer_wall/closed_{k}.svg", 1.85 / 8) for k in range(8)])

    c["coin_idle"] = clip([fr("items/coin/spin_0.svg", 0.6)] +
                          [fr(f"items/coin/spin_{i}.svg", 0.06) for i in range(1, len(helpers.COIN_SPIN))], loop=True)
    # Collected: the collider goes off at once so the coin counts once, the sparkle plays, the sprite goes.
    c["coin_collected"] = clip([fr(f"items/coin/collected_{i}.svg", 0.06) for i in range(4)] + [fr(HIDE, 0.05)],
                               tracks=[{"property": "enabled", "component": "Collider2D",
                                        "keys": [{"time": 0.0, "value": False}]}])

    c["landing_effect_show"] = clip([fr(f"effects/landing_{i}.svg", 0.05) for i in range(6)])

    for _, name, _, _ in player.THEMES:
        c[f"player_{name}_idle"] = clip([fr(f"player/{name}/idle_{i}.svg", 0.1) for i in range(4)], loop=True)
        c[f"player_{name}_run"] = clip([fr(f"player/{name}/run_{i}.svg", 0.1) for i in range(4)], loop=True)
        c[f"player_{name}_die"] = clip([fr(f"player/{name}/die_{i}.svg", 0.1) for i in range(6)])
    return c


def write_all(root):
    os.makedirs(root, exist_ok=True)
    names = []
    for name, data in clips().items():
        with open(os.path.join(root, name + ".json"), "w", encoding="utf-8") as out:
            if len(data["frames"]) > 40:
                out.write(json.dumps(data, separators=(",", ":")) + "\n")
            else:
                out.write(json.dumps(data, indent=2) + "\n")
        names.append(name)
    return names
