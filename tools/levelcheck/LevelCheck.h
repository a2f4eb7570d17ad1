// One map checked end to end: read, validated and solved.
#pragma once

#include "puzzle/rules/LevelGrid.h"
#include "puzzle/rules/LevelSolver.h"
#include "tools/levelcheck/LevelValidator.h"

#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

/// What the checker says about one map.
struct MapReport {
    std::string path;
    std::optional<LevelGrid> grid;          ///< the cells, when the map could be read
    std::vector<std::string> problems;      ///< reading and validation problems
    Solution solution;                      ///< the search's result, when there were no problems

    /// True when the map has no problem and a line of swipes paints it.
    bool Ok() const { return problems.empty() && solution.solved; }
};

/// The checker's entry points, shared by the command and the tests.
class LevelCheck {
public:
    /// Reads, validates and (when valid) solves the map at `path`.
    static MapReport CheckMap(const std::string& path, const SizeLimit& size = {}, const SolveLimits& limits = {});
    /// Validates and solves a grid already read.
    static MapReport CheckGrid(const LevelGrid& grid, const SizeLimit& size = {}, const SolveLimits& limits = {});
    /// The level maps of a folder ("level_L_S.tmj"), ordered by level then variant.
    static std::vector<std::string> LevelMaps(const std::string& folder);
    /// Level and variant of a file named "level_L_S.tmj"; none for other names.
    static std::optional<std::pair<int, int>> LevelOf(const std::string& path);
    /// The mechanics a grid uses beyond floor and walls, in the order levels bring them in
    /// ("shifters, teleports"); "floor" when there are none.
    static std::string Mechanics(const LevelGrid& grid);
    /// One line for a report: "level_1_0.tmj: ok, 4 swipes (shortest): RIGHT UP LEFT DOWN".
    static std::string Describe(const MapReport& report);
};

} // namespace levelcheck
