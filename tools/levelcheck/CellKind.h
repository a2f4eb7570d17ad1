// The 33 kinds of level cell, numbered as the editor tileset's tile ids.
#pragma once

#include <cstdint>

namespace levelcheck {

/// A cell kind of a level map. The values are the ids of the editor tiles in `editor_tiles.tsj` and the
/// values the game gives the same kinds; the checker keeps its own copy so it never needs the game's code.
enum class CellKind : int32_t {
    WALL = 0,
    STARTING_TILE = 1,
    FILLABLE_TILE = 2,
    SHIFTER_TOP_RIGHT = 3,
    SHIFTER_TOP_LEFT = 4,
    SHIFTER_DOWN_RIGHT = 5,
    SHIFTER_DOWN_LEFT = 6,
    CANNON_FIRE_RIGHT = 7,
    CANNON_FIRE_LEFT = 8,
    CANNON_FIRE_UP = 9,
    CANNON_FIRE_DOWN = 10,
    SPIKE = 11,
    TELEPORT_VERTICLE_1 = 12,
    TELEPORT_HORIZONTAL_1 = 13,
    TELEPORT_VERTICLE_2 = 14,
    TELEPORT_HORIZONTAL_2 = 15,
    TELEPORT_VERTICLE_3 = 16,
    TELEPORT_HORIZONTAL_3 = 17,
    TELEPORT_VERTICLE_4 = 18,
    TELEPORT_HORIZONTAL_4 = 19,
    TELEPORT_VERTICLE_5 = 20,
    TELEPORT_HORIZONTAL_5 = 21,
    TELEPORT_VERTICLE_6 = 22,
    TELEPORT_HORIZONTAL_6 = 23,
    TELEPORT_VERTICLE_7 = 24,
    TELEPORT_HORIZONTAL_7 = 25,
    ROCK_HEAD = 26,
    SKULL_FLYING_UP = 27,
    SKULL_FLYING_DOWN = 28,
    SKULL_FLYING_LEFT = 29,
    SKULL_FLYING_RIGHT = 30,
    TIMER_WALL = 31,
    DEATH_ZONE = 32,
};

/// Number of cell kinds (ids 0 to 32).
inline constexpr int kCellKindCount = 33;

} // namespace levelcheck
