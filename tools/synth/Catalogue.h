// The full list of clips the synthesiser writes.
#pragma once

#include "tools/synth/Recipe.h"

#include <vector>

namespace synth {

/// Every clip of the game: the effects, then the music loop.
class Catalogue {
public:
    /// All recipes, effects first, the music loop last.
    static std::vector<Recipe> All();
};

} // namespace synth
