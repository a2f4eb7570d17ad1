// WorldTileType: the 33 kinds of level cell, numbered as the editor tiles of the level maps, and their names.
#pragma once

// The one definition of the kinds: the game and tools/levelcheck both read this header, so it includes only
// the standard library (tests/layers keeps it so).

#include <array>
#include <cstddef>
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

/// The kinds' names as written in code and in the editor tileset, by value.
inline constexpr std::array<const char*, WORLD_TILE_TYPE_COUNT> WORLD_TILE_TYPE_NAMES = {
    "WALL",
    "STARTING_TILE",
    "FILLABLE_TILE",
    "SHIFTER_TOP_RIGHT",
    "SHIFTER_TOP_LEFT",
    "SHIFTER_DOWN_RIGHT",
    "SHIFTER_DOWN_LEFT",
    "CANNON_FIRE_RIGHT",
    "CANNON_FIRE_LEFT",
    "CANNON_FIRE_UP",
    "CANNON_FIRE_DOWN",
    "SPIKE",
    "TELEPORT_VERTICLE_1",
    "TELEPORT_HORIZONTAL_1",
    "TELEPORT_VERTICLE_2",
    "TELEPORT_HORIZONTAL_2",
    "TELEPORT_VERTICLE_3",
    "TELEPORT_HORIZONTAL_3",
    "TELEPORT_VERTICLE_4",
    "TELEPORT_HORIZONTAL_4",
    "TELEPORT_VERTICLE_5",
    "TELEPORT_HORIZONTAL_5",
    "TELEPORT_VERTICLE_6",
    "TELEPORT_HORIZONTAL_6",
    "TELEPORT_VERTICLE_7",
    "TELEPORT_HORIZONTAL_7",
    "ROCK_HEAD",
    "SKULL_FLYING_UP",
    "SKULL_FLYING_DOWN",
    "SKULL_FLYING_LEFT",
    "SKULL_FLYING_RIGHT",
    "TIMER_WALL",
    "DEATH_ZONE",
};

/// True for the paintable kinds whose own picture the player reads (a shifter's arrow, a teleport's ring):
/// no coin is laid on them, since a coin would hide it.
constexpr bool CoinHidesKind(WorldTileType type) {
    const auto v = static_cast<int64_t>(type);
    return (v >= 3 && v <= 6) || (v >= 12 && v <= 25);
}

/// The kind's name as written in code and in the editor tileset ("CANNON_FIRE_RIGHT"); "" outside 0 to 32.
constexpr const char* WorldTileTypeName(WorldTileType type) {
    const auto v = static_cast<int64_t>(type);
    return v >= 0 && v < WORLD_TILE_TYPE_COUNT ? WORLD_TILE_TYPE_NAMES[static_cast<std::size_t>(v)] : "";
}

/// The kind of a name as written in code; none for any other text.
constexpr std::optional<WorldTileType> WorldTileTypeFromName(std::string_view name) {
    for (int v = 0; v < WORLD_TILE_TYPE_COUNT; ++v)
        if (name == WORLD_TILE_TYPE_NAMES[static_cast<std::size_t>(v)]) return static_cast<WorldTileType>(v);
    return std::nullopt;
}

/// The kind of a value (an editor tile id); none outside 0 to 32.
constexpr std::optional<WorldTileType> WorldTileTypeFromValue(int64_t value) {
    if (value < 0 || value >= WORLD_TILE_TYPE_COUNT) return std::nullopt;
    return static_cast<WorldTileType>(value);
}

} // namespace Kelvo::Trezmo::Tiles
