// The plan of the shipped levels: 30 levels of three variants, one mechanic brought in at a time.
#pragma once

#include "tools/levelcheck/generator/PlannedLevel.h"

#include <vector>

namespace levelgen {

/// The shipped levels in play order, level 1 variant 0 (the tutorial) first.
class LevelPlan {
public:
    /// Every planned map.
    static std::vector<PlannedLevel> Shipped();
    /// The swipes the n-th map of the play order (0 for level 1 variant 0) must take: 4 rising to 20.
    static int SwipesAt(int n);
};

} // namespace levelgen
