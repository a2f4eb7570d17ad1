// WorldTileType: the 33 kinds of level cell, numbered as the editor tiles of the level maps.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelvo::Trezmo::Tiles {

/// The kind of a level cell. The values are the tile ids of the editor tileset, so a map's tile id is its kind.
enum class WorldTileType : int32_t {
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

/// Number of kinds (values 0 to 32).
inline constexpr int WORLD_TILE_TYPE_COUNT = 33;

/// The kind's name as written in code and in the editor tileset ("CANNON_FIRE_RIGHT"); "" outside 0 to 32.
const char* WorldTileTypeName(WorldTileType type);
/// The kind of a name as written in code; none for any other text.
std::optional<WorldTileType> WorldTileTypeFromName(std::string_view name);
/// The kind of a value (an editor tile id); none outside 0 to 32.
std::optional<WorldTileType> WorldTileTypeFromValue(int64_t value);

} // namespace Kelvo::Trezmo::Tiles
