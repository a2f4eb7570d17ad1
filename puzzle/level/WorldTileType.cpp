// WorldTileType: names of the cell kinds.
#include "puzzle/level/WorldTileType.h"

#include <array>

namespace Kelvo::Trezmo::Tiles {
namespace {

// Converts cell kinds to names and back through one table in which a kind's value is its index, so
// the order of these strings has to follow the enum. Values outside the table give an empty name
// or no kind.
constexpr std::array<const char*, WORLD_TILE_TYPE_COUNT> kNames = {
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

} // namespace

const char* WorldTileTypeName(WorldTileType type) {
    const auto v = static_cast<int64_t>(type);
    // Value 7 gives CANNON_FIRE_RIGHT; -1 and 33 fail the range test before the table is indexed.
    return v >= 0 && v < WORLD_TILE_TYPE_COUNT ? kNames[static_cast<std::size_t>(v)] : "";
}

std::optional<WorldTileType> WorldTileTypeFromName(std::string_view name) {
    // Compares whole names, case included: "SPIKE" is found at 11, "spike" is not.
    for (int v = 0; v < WORLD_TILE_TYPE_COUNT; ++v)
        if (name == kNames[static_cast<std::size_t>(v)]) return static_cast<WorldTileType>(v);
    return std::nullopt;
}

std::optional<WorldTileType> WorldTileTypeFromValue(int64_t value) {
    // Tested at the full 64 bits, before the cast narrows to 32; otherwise 4294967296 would become
    // 0, WALL.
    if (value < 0 || value >= WORLD_TILE_TYPE_COUNT) return std::nullopt;
    return static_cast<WorldTileType>(value);
}

} // namespace Kelvo::Trezmo::Tiles
