// LevelHint: the solver asked about the level being played: the next swipe of a shortest line, or a dead end.
#pragma once

#include "core/PlayerMovementType.h"
#include "puzzle/rules/LevelGrid.h"
#include "puzzle/rules/LevelSolver.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Kelvo::Trezmo::Level {
class LevelLoader;
}

namespace Kelvo::Trezmo {

/// What a hint says.
enum class HintKind : int32_t {
    NONE = 0,      ///< no level, or the character stands where the level has no cell
    SWIPE = 1,     ///< `direction` is the next swipe of a shortest line
    DEAD_END = 2,  ///< no line wins from here: a swipe that cannot be undone has cut a cell off
    DONE = 3,      ///< nothing is left to paint
};

/// One hint.
struct HintAnswer {
    HintKind kind = HintKind::NONE;
    Player::PlayerMovementType direction = Player::PlayerMovementType::NONE;
    int swipesLeft = 0;  ///< swipes of the shortest line from here, this one included

    /// The swipe's name ("RIGHT") for a swipe, else "NONE", "DEAD_END" or "DONE".
    const char* Name() const {
        switch (kind) {
        case HintKind::SWIPE: return Player::MovementTypeName(direction);
        case HintKind::DEAD_END: return "DEAD_END";
        case HintKind::DONE: return "DONE";
        case HintKind::NONE: break;
        }
        return "NONE";
    }
};

/// The level's cells as the slide rules see them, with one solver for the whole play. Built from the level
/// loader's world tiles, which hold the map's cells in the same convention as the checker's grid, so a hint
/// follows exactly the rules `levelcheck` proves every shipped map with.
class LevelHint {
public:
    /// The grid of the loader's cells.
    explicit LevelHint(const Level::LevelLoader& loader);

    /// The hint for the character standing in `cell` with the loader's remaining cells still to paint.
    HintAnswer Ask(glm::ivec3 cell, const std::vector<glm::ivec3>& remaining) const;
    /// The cells, as the rules see them.
    const levelcheck::LevelGrid& grid() const { return m_Grid; }

    /// The grid of a loader's world tiles: cell (x, y) of the map is column x, row -1 - y.
    static levelcheck::LevelGrid GridOf(const Level::LevelLoader& loader);

private:
    levelcheck::LevelGrid m_Grid;
    levelcheck::LevelSolver m_Solver;
};

} // namespace Kelvo::Trezmo
