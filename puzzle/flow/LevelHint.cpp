// LevelHint: the loader's cells handed to the solver, and its answer turned into a swipe for the hand.
#include "puzzle/flow/LevelHint.h"

#include "puzzle/level/LevelLoader.h"
#include "puzzle/rules/CellRules.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <set>

namespace Kelvo::Trezmo {

namespace {
// Bounds of one hint's search: a shipped map needs a few milliseconds at most (bench/hint_search); a map
// past these gets the greedy line, still a winning one.
levelcheck::SolveLimits HintLimits() {
    levelcheck::SolveLimits limits;
    limits.seconds = 0.05;
    limits.maxStates = 400000;
    limits.greedyStates = 200000;
    return limits;
}
} // namespace

// Sizes the grid in a first pass and fills it in a second, because the dimensions are needed
// before the grid can be built.
levelcheck::LevelGrid LevelHint::GridOf(const Level::LevelLoader& loader) {
    int width = 0, height = 0;
    for (const auto& [cell, tile] : loader.Tiles()) {
        width = std::max(width, cell.x + 1);
        // Rows run downwards from y = -1, so a cell at y = -5 is row 4 and needs a height of 5.
        height = std::max(height, -cell.y);
    }
    levelcheck::LevelGrid grid(width, height);
    for (const auto& [cell, tile] : loader.Tiles()) {
        if (!tile) continue;
        if (cell.x < 0 || cell.y >= 0) {
            engine::Log::Warning("A level cell lies outside the map's rectangle; the hint leaves it out");
            continue;
        }
        grid.Set({cell.x, cell.y}, tile->Type());
    }
    return grid;
}

// The solver is built from m_Grid, so m_Grid must stay declared before m_Solver in the class.
LevelHint::LevelHint(const Level::LevelLoader& loader) : m_Grid(GridOf(loader)), m_Solver(m_Grid) {}

HintAnswer LevelHint::Ask(glm::ivec3 cell, const std::vector<glm::ivec3>& remaining) const {
    HintAnswer answer;
    // Tested before the character's cell is looked up, so a finished level reports DONE wherever
    // the character stands.
    if (remaining.empty()) {
        answer.kind = HintKind::DONE;
        return answer;
    }
    std::set<std::pair<int, int>> left;
    for (const glm::ivec3& c : remaining) left.insert({c.x, c.y});
    std::vector<levelcheck::GridCell> painted;
    // The loader lists what is unpainted, but the solver takes what is painted, so this collects
    // the complement: with 10 paintable cells and 4 remaining, 6 are passed on.
    for (int i = 0; i < m_Grid.CellCount(); ++i) {
        const levelcheck::GridCell at = m_Grid.CellAt(i);
        const std::optional<levelcheck::CellKind> kind = m_Grid.At(at);
        if (kind && levelcheck::CellRules::IsPaintable(*kind) && !left.count({at.x, at.y})) painted.push_back(at);
    }
    const levelcheck::GridCell at{cell.x, cell.y};
    // The answer still has its default kind here, NONE.
    if (!m_Grid.At(at)) return answer;
    const levelcheck::Solution solution = m_Solver.SolveFrom(at, painted, HintLimits());
    if (!solution.solved) {
        answer.kind = HintKind::DEAD_END;
        return answer;
    }
    // Also keeps front() below from being called on an empty list.
    if (solution.swipes.empty()) {
        answer.kind = HintKind::DONE;
        return answer;
    }
    answer.kind = HintKind::SWIPE;
    // The cast goes by number, so both enums must give each direction the same value.
    answer.direction = static_cast<Player::PlayerMovementType>(static_cast<int>(solution.swipes.front()));
    answer.swipesLeft = static_cast<int>(solution.swipes.size());
    return answer;
}

} // namespace Kelvo::Trezmo
