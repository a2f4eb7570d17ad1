// SkullMovementDirection: the four directions a flying skull can start in, and their unit vectors.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Kelvo::Trezmo::Tiles {

/// Starting direction of a flying skull, one per skull kind.
enum class SkullMovementDirection : std::int32_t {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
};

/// The unit vector of a direction; (0, 0) for a value outside the four.
inline glm::vec2 ToVector(SkullMovementDirection direction) {
    switch (direction) {
    case SkullMovementDirection::UP: return {0.0f, 1.0f};
    case SkullMovementDirection::DOWN: return {0.0f, -1.0f};
    case SkullMovementDirection::LEFT: return {-1.0f, 0.0f};
    case SkullMovementDirection::RIGHT: return {1.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

} // namespace Kelvo::Trezmo::Tiles
