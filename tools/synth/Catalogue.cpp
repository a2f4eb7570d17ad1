// The full list of clips the synthesiser writes.
#include "tools/synth/Catalogue.h"

#include "tools/synth/EffectBook.h"
#include "tools/synth/MusicLoop.h"

namespace synth {

std::vector<Recipe> Catalogue::All() {
    std::vector<Recipe> all = EffectBook::Recipes();
    all.push_back(MusicLoop::Compose());
    return all;
}

} // namespace synth
