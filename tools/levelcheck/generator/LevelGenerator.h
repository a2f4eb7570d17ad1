// Proposes random level maps for a plan entry and keeps those the solver proves take the planned swipes.
#pragma once

#include "puzzle/rules/LevelGrid.h"
#include "puzzle/rules/LevelSolver.h"
#include "tools/levelcheck/generator/PlannedLevel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <optional>

namespace levelgen {

/// A map the generator settled on.
struct GeneratedLevel {
    levelcheck::LevelGrid grid;
    levelcheck::Solution solution;
    uint32_t seed = 0;      ///< the seed of the candidate that was kept
    int candidates = 0;     ///< candidates proposed before it
};

/// Candidates are grown from random walls: inner cells become walls by chance, the start and the mechanics
/// are put on suitable cells, and paintable cells no swipe reaches are walled in. A candidate is kept when
/// the checker passes it, its mechanics matter (cannons and skulls aim along floor, spikes and death zones
/// cost the player some swipe), no swipe from a reachable cell goes round for ever, and its shortest
/// solution, proven, takes the planned number of swipes; of the first few kept, the one with the most cells to
/// stand on (choices) and to paint wins.
class LevelGenerator {
public:
    /// Looks for a map for `plan`, trying at most `maxCandidates` seeds from `plan.seed` on; `fresh` turns
    /// down maps too like those already chosen.
    static std::optional<GeneratedLevel> Generate(const PlannedLevel& plan, int maxCandidates,
                                                  const levelcheck::SolveLimits& limits,
                                                  const std::function<bool(const levelcheck::LevelGrid&)>& fresh);
    /// The layout in a form equal for maps that are turned or mirrored copies of each other.
    static std::string Shape(const levelcheck::LevelGrid& grid);
    /// One candidate from one seed, before any solving; none when it came out unusable.
    static std::optional<levelcheck::LevelGrid> Propose(const PlannedLevel& plan, uint32_t seed);
    /// True when every mechanic placed in the grid has an effect on play (see the class comment).
    static bool MechanicsMatter(const levelcheck::LevelGrid& grid);
};

} // namespace levelgen
