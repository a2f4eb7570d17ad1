// PlayStates: a breadth-first walk over (standing cell, painted cells) under the slide rules.
#include "puzzle/rules/PlayStates.h"

#include "puzzle/rules/CellRules.h"
#include "puzzle/rules/SlideRules.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace levelcheck {
namespace {

// Identifies a state by its stop and painted cells. The list must be in scan order without
// duplicates, as After leaves it, or equal sets would give different keys.
std::pair<int, std::vector<int>> Key(const LevelGrid& grid, const PlayState& state) {
    std::vector<int> painted;
    for (GridCell cell : state.painted) painted.push_back(grid.IndexOf(cell));
    return {grid.IndexOf(state.at), painted};
}

} // namespace

// Works on scan indices so that old and new cells can be merged, sorted and stripped of
// duplicates, then turns them back into cells. Painted indices {2, 5} and a path over 5 and 6 give
// {2, 5, 6}.
std::optional<PlayState> PlayStates::After(const LevelGrid& grid, const PlayState& state, Direction swipe) {
    const SlideResult slide = SlideRules::Slide(grid, state.at, swipe);
    if (!slide.Safe()) return std::nullopt;
    std::vector<int> painted;
    for (GridCell cell : state.painted) painted.push_back(grid.IndexOf(cell));
    for (GridCell cell : slide.path) {
        const std::optional<CellKind> kind = grid.At(cell);
        if (kind && CellRules::IsPaintable(*kind)) painted.push_back(grid.IndexOf(cell));
    }
    std::sort(painted.begin(), painted.end());
    painted.erase(std::unique(painted.begin(), painted.end()), painted.end());
    PlayState next{slide.stop, {}};
    for (int index : painted) next.painted.push_back(grid.CellAt(index));
    return next;
}

std::vector<PlayState> PlayStates::Reachable(const LevelGrid& grid, std::size_t limit) {
    std::vector<PlayState> states;
    const std::optional<GridCell> start = grid.Start();
    // The start state counts towards the limit, so a limit of 0 must return before it is added.
    if (!start || limit == 0) return states;
    std::set<std::pair<int, std::vector<int>>> seen;
    states.push_back({*start, {}});
    seen.insert(Key(grid, states.front()));
    // The result list is also the queue. States are reached by index because push_back may move
    // them.
    for (std::size_t i = 0; i < states.size() && states.size() < limit; ++i) {
        for (Direction d : kDirections) {
            // A swipe into a wall moves nothing; only the very first one counts, as it paints the start cell.
            if (i != 0 && SlideRules::Slide(grid, states[i].at, d).path.size() == 1) continue;
            std::optional<PlayState> next = After(grid, states[i], d);
            // The key goes in before the state is moved from, and a failed insert means it is
            // already listed.
            if (!next || !seen.insert(Key(grid, *next)).second) continue;
            states.push_back(std::move(*next));
            // Leaves the direction loop; the outer condition then ends the walk with exactly
            // `limit` states.
            if (states.size() == limit) break;
        }
    }
    return states;
}

} // namespace levelcheck
