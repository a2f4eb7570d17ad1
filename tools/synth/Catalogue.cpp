// The full list of clips the synthesiser writes.
#include "tools/synth/Catalogue.h"

#include "tools/synth/EffectBook.h"
#include "tools/synth/MusicLoop.h"
#include "tools/synth/ShooterEffects.h"
#include "tools/synth/ShooterMusic.h"

namespace synth {

std::vector<Recipe> Catalogue::All() {
    std::vector<Recipe> all = EffectBook::Recipes();
    for (Recipe& r : ShooterEffects::Recipes()) all.push_back(std::move(r));
    all.push_back(MusicLoop::Compose());
    all.push_back(ShooterMusic::Compose());
    return all;
}

} // namespace synth
