// PlayStates: every state a play of a level can reach by safe swipes from its start.
#pragma once

#include "puzzle/rules/Direction.h"
#include "puzzle/rules/LevelGrid.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace levelcheck {

/// Where the character stands and which paintable cells are painted, as a hint is asked from.
struct PlayState {
    GridCell at;
    std::vector<GridCell> painted;  ///< in scan order
};

/// The states of play reachable from a level's start, found breadth first with the solver's swipes: safe ones
/// only, and a swipe into a wall only as the first (it paints the start cell).
class PlayStates {
public:
    /// At most `limit` states, the start first (nothing painted).
    static std::vector<PlayState> Reachable(const LevelGrid& grid, std::size_t limit);
    /// The state after one safe swipe; none when the swipe is not safe.
    static std::optional<PlayState> After(const LevelGrid& grid, const PlayState& state, Direction swipe);
};

} // namespace levelcheck
