// PlayerMovementType: the four slide directions (and none), with their unit vectors.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Kelvo::Trezmo::Player {

/// A slide direction. Shared by the input, the movement, the shifters and the tutorial hand.
enum class PlayerMovementType : int32_t {
    NONE = 0,
    UP = 1,
    DOWN = 2,
    LEFT = 3,
    RIGHT = 4,
};

/// The unit vector of a direction: UP (0, 1), DOWN (0, -1), LEFT (-1, 0), RIGHT (1, 0); (0, 0) for NONE.
constexpr glm::vec2 MovementTypeToVector(PlayerMovementType type) {
    switch (type) {
    case PlayerMovementType::UP: return {0.0f, 1.0f};
    case PlayerMovementType::DOWN: return {0.0f, -1.0f};
    case PlayerMovementType::LEFT: return {-1.0f, 0.0f};
    case PlayerMovementType::RIGHT: return {1.0f, 0.0f};
    default: return {0.0f, 0.0f};
    }
}

/// The direction's name as written in the code ("UP", "NONE", ...), for log lines and test names.
constexpr const char* MovementTypeName(PlayerMovementType type) {
    switch (type) {
    case PlayerMovementType::UP: return "UP";
    case PlayerMovementType::DOWN: return "DOWN";
    case PlayerMovementType::LEFT: return "LEFT";
    case PlayerMovementType::RIGHT: return "RIGHT";
    default: return "NONE";
    }
}

} // namespace Kelvo::Trezmo::Player
