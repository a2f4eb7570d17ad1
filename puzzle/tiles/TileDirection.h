// TileDirection: the eight neighbour directions of a cell, in the order the tiles scan them.
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

namespace Kelvo::Trezmo::Tiles {

/// A neighbour direction; y grows upwards.
enum class TileDirection : int32_t {
    TOP_LEFT = 0,
    TOP = 1,
    TOP_RIGHT = 2,
    LEFT = 3,
    RIGHT = 4,
    DOWN_LEFT = 5,
    DOWN = 6,
    DOWN_RIGHT = 7,
};

/// Every direction in value order.
inline constexpr std::array<TileDirection, 8> ALL_TILE_DIRECTIONS = {
    TileDirection::TOP_LEFT, TileDirection::TOP,      TileDirection::TOP_RIGHT, TileDirection::LEFT,
    TileDirection::RIGHT,    TileDirection::DOWN_LEFT, TileDirection::DOWN,     TileDirection::DOWN_RIGHT};

/// The cell offset of a direction, z 0: TOP_LEFT (-1, +1), TOP (0, +1), ..., DOWN_RIGHT (+1, -1).
constexpr glm::ivec3 TileDirectionOffset(TileDirection direction) {
    switch (direction) {
    case TileDirection::TOP_LEFT: return {-1, 1, 0};
    case TileDirection::TOP: return {0, 1, 0};
    case TileDirection::TOP_RIGHT: return {1, 1, 0};
    case TileDirection::LEFT: return {-1, 0, 0};
    case TileDirection::RIGHT: return {1, 0, 0};
    case TileDirection::DOWN_LEFT: return {-1, -1, 0};
    case TileDirection::DOWN: return {0, -1, 0};
    case TileDirection::DOWN_RIGHT: return {1, -1, 0};
    }
    return {0, 0, 0};
}

} // namespace Kelvo::Trezmo::Tiles
