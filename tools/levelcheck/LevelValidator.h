// The checks every level map must pass before it is solved.
#pragma once

#include "puzzle/rules/LevelGrid.h"

#include <string>
#include <vector>

namespace levelcheck {

/// Size bounds a shipped level must keep; zero means unbounded.
struct SizeLimit {
    int maxWidth = 0;
    int maxHeight = 0;
};

/// Checks a grid: a single start cell, not on a spike row; each teleport kind on exactly two cells or none;
/// no way out of the level (no walkable cell on the map's border or beside an empty cell); every paintable
/// cell reachable by safe swipes from the start; no swipe from a cell the character can stand on that never
/// ends (the player could only restart); and the size limit.
class LevelValidator {
public:
    /// Every problem found, one sentence each; empty when the grid passes.
    static std::vector<std::string> Check(const LevelGrid& grid, const SizeLimit& limit = {});
};

} // namespace levelcheck
