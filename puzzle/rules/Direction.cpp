// Names and offsets of the swipe directions.
#include "puzzle/rules/Direction.h"

#include <algorithm>
#include <cctype>

namespace levelcheck {

// Turns swipe directions into names, cell steps and opposites, and text back into directions.
// ParseDirection compares against the names given here, so both ways stay in step. No state is
// kept.
const char* DirectionName(Direction direction) {
    switch (direction) {
    case Direction::UP: return "UP";
    case Direction::DOWN: return "DOWN";
    case Direction::LEFT: return "LEFT";
    case Direction::RIGHT: return "RIGHT";
    }
    return "?";
}

std::optional<Direction> ParseDirection(const std::string& text) {
    std::string upper = text;
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (Direction d : kDirections) {
        const std::string name = DirectionName(d);
        // One letter is enough, since the four names start with different letters.
        if (upper == name || (upper.size() == 1 && upper[0] == name[0])) return d;
    }
    return std::nullopt;
}

int DirectionDx(Direction direction) {
    return direction == Direction::RIGHT ? 1 : direction == Direction::LEFT ? -1 : 0;
}

int DirectionDy(Direction direction) {
    return direction == Direction::UP ? 1 : direction == Direction::DOWN ? -1 : 0;
}

Direction Opposite(Direction direction) {
    switch (direction) {
    case Direction::UP: return Direction::DOWN;
    case Direction::DOWN: return Direction::UP;
    case Direction::LEFT: return Direction::RIGHT;
    case Direction::RIGHT: return Direction::LEFT;
    }
    return direction;
}

} // namespace levelcheck
