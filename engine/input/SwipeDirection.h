// SwipeDirection: the four directions of a short swipe, as the arrow keys and test scripts make them.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace engine {

/// A swipe's direction on the screen (y up).
enum class SwipeDirection { Left, Right, Up, Down };

/// A short swipe: a finger goes down, moves this far in even steps over this many frames, then lifts.
struct SwipeGesture {
    static constexpr float kDistance = 120.0f;
    static constexpr int kMoveFrames = 4;
};

/// The unit vector of the direction, in screen pixels (y up).
glm::vec2 SwipeVector(SwipeDirection direction);
/// The direction named "left", "right", "up" or "down" (any case); empty for anything else.
std::optional<SwipeDirection> SwipeDirectionFromName(const std::string& name);

} // namespace engine
