// The solver: the fewest swipes that paint a level completely, searched over (position, painted cells), from
// the start or from any state of a play (the game's hints).
#pragma once

#include "puzzle/rules/Direction.h"
#include "puzzle/rules/LevelGrid.h"
#include "puzzle/rules/SlideRules.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace levelcheck {

/// Bounds of one search.
struct SolveLimits {
    double seconds = 20.0;              ///< wall-clock time for the exhaustive search
    std::size_t maxStates = 4000000;    ///< states the exhaustive search may keep
    std::size_t greedyStates = 2000000; ///< states the fallback search may keep
};

/// What the search found.
struct Solution {
    bool solved = false;                ///< a line of swipes paints the level completely
    bool minimal = false;               ///< the search proved no shorter line exists
    std::vector<Direction> swipes;      ///< the line found (the shortest when minimal)
    int lowerBound = 0;                 ///< no line shorter than this exists
    std::size_t states = 0;             ///< distinct (position, painted cells) states visited
    std::string note;                   ///< why the search stopped short, when it did
};

/// Searches a level's swipes under the slide rules. Only safe swipes are taken (no death zone, no stop on a
/// spike row, none that meets a skull, no slide out of the level, none that never ends); a swipe that moves
/// nothing is never taken.
/// The search is breadth first, so the first complete line it meets is a shortest one; past its bounds it
/// falls back to a greedy search that still finds a line, without proving it shortest.
class LevelSolver {
public:
    /// Prepares the search over (a copy of) a grid: the cells the character can stand on and every safe swipe
    /// from each.
    explicit LevelSolver(const LevelGrid& grid);

    /// Searches within the limits.
    Solution Solve(const SolveLimits& limits = {}) const;
    /// Searches from a state of play: the character standing at `at` (any walkable cell, not only one a
    /// swipe from the start stops on: a revive puts it where it died) with the cells of `painted` painted
    /// (cells that are not paintable are ignored). Solved with no swipes when nothing is left; not solved,
    /// with a note, when no line from here paints the rest: a swipe that cannot be undone has cut a cell off.
    Solution SolveFrom(GridCell at, const std::vector<GridCell>& painted, const SolveLimits& limits = {}) const;
    /// Paintable cells that no line of safe swipes from the start ever passes, in scan order.
    std::vector<GridCell> Unreachable() const;
    /// Swipes from cells the character can stand on that never end (shifters or teleports sending it round).
    const std::vector<std::pair<GridCell, Direction>>& EndlessSwipes() const { return m_Endless; }
    /// Cells the character can come to stand on, the start included.
    int StandingCells() const { return static_cast<int>(m_Graph.stops.size()); }
    /// Number of paintable cells.
    int PaintableCells() const { return m_PaintableCount; }

private:
    struct Move {
        Direction direction;
        int to;                             ///< index into the graph's stops
        std::vector<uint64_t> paints;       ///< the paintable cells the swipe passes, as bits
    };

    /// Standing cells and their safe swipes, closed under those swipes.
    struct Graph {
        std::vector<GridCell> stops;            ///< standing cells, the start first
        std::vector<std::vector<Move>> moves;   ///< by standing cell
        std::map<int, int> stopOf;              ///< scan index -> index into stops
    };

    // Adds the swipes of every standing cell from `first` on, and the cells they reach, until none is new;
    // swipes that never end go to `endless` when given.
    void Explore(Graph& graph, size_t first, std::vector<std::pair<GridCell, Direction>>* endless) const;
    Solution Search(const Graph& graph, int stop, const std::vector<uint64_t>& painted, const SolveLimits& limits) const;
    Solution Greedy(const Graph& graph, int stop, const std::vector<uint64_t>& painted, const SolveLimits& limits,
                    int lowerBound) const;
    std::vector<uint64_t> Full() const;

    LevelGrid m_Grid;                       ///< a copy, so the solver never outlives its grid
    int m_PaintableCount = 0;
    int m_Words = 0;                        ///< 64-bit words of a painted set
    std::vector<int> m_PaintBit;            ///< by scan index: bit of a paintable cell, -1 otherwise
    Graph m_Graph;                          ///< from the start
    std::vector<std::pair<GridCell, Direction>> m_Endless;
};

} // namespace levelcheck
