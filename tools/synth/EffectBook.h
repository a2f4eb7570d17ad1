// The recipes of the game's sound effects, puzzle and shooter.
#pragma once

#include "tools/synth/Recipe.h"

#include <vector>

namespace synth {

/// Every effect clip: short, with a clear attack, each peak at most -3 dBFS and quieter ones for frequent sounds.
class EffectBook {
public:
    /// The effect recipes, in a fixed order.
    static std::vector<Recipe> Recipes();
};

} // namespace synth
