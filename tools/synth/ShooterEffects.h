// The recipes of the shoot-'em-up's hit, boss explosion, victory and defeat sounds.
#pragma once

#include "tools/synth/Recipe.h"

#include <vector>

namespace synth {

/// The shooter's effects beside those of EffectBook (its laser, explosion, ship hit and power-up).
class ShooterEffects {
public:
    /// "enemy_hit", "boss_explosion", "shooter_victory", "shooter_defeat".
    static std::vector<Recipe> Recipes();
};

} // namespace synth
