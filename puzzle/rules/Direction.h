// The four swipe directions, numbered as the game numbers them, with their names and cell offsets.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace levelcheck {

/// A swipe. The values match the game's movement types (UP 1, DOWN 2, LEFT 3, RIGHT 4).
enum class Direction : int { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

/// The four directions in the order the solver tries them: the tutorial's order, so that among lines of the
/// same length the one reported is the first in that order.
inline constexpr std::array<Direction, 4> kDirections = {Direction::RIGHT, Direction::UP, Direction::LEFT,
                                                         Direction::DOWN};

/// "UP", "DOWN", "LEFT" or "RIGHT".
const char* DirectionName(Direction direction);
/// The direction of a name, in any letter case ("right", "R" and "RIGHT" alike); none for anything else.
std::optional<Direction> ParseDirection(const std::string& text);
/// Cell step along x (y grows upwards).
int DirectionDx(Direction direction);
/// Cell step along y (y grows upwards).
int DirectionDy(Direction direction);
/// The opposite direction.
Direction Opposite(Direction direction);

} // namespace levelcheck
