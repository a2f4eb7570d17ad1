// The full list of clips the synthesiser writes.
#pragma once

#include "tools/synth/Recipe.h"

#include <vector>

namespace synth {

/// Every clip of the game: the effects, then the music loops (the puzzle's first).
class Catalogue {
public:
    /// All recipes, effects first, then the puzzle's music loop and the shooter's.
    static std::vector<Recipe> All();
};

} // namespace synth
