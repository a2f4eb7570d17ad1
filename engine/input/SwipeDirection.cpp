// Swipe directions: vectors and names.
#include "engine/input/SwipeDirection.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Maps the four swipe directions to unit vectors, and their names, in any letter case, to
// directions. Both work without state, and a name must match whole, so "left " with a space gives
// empty.
glm::vec2 SwipeVector(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Left: return {-1.0f, 0.0f};
    case SwipeDirection::Right: return {1.0f, 0.0f};
    case SwipeDirection::Up: return {0.0f, 1.0f};
    case SwipeDirection::Down: return {0.0f, -1.0f};
    }
    // Reached only by a value outside the four enumerators; it yields no movement.
    return {0.0f, 0.0f};
}

std::optional<SwipeDirection> SwipeDirectionFromName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n == "left") return SwipeDirection::Left;
    if (n == "right") return SwipeDirection::Right;
    if (n == "up") return SwipeDirection::Up;
    if (n == "down") return SwipeDirection::Down;
    return std::nullopt;
}

} // namespace engine
