// LevelColorData: the four colours of a level palette.
#pragma once

#include "engine/render/Color.h"

namespace Kelvo::Trezmo::Level {

/// Colours for walls, painted cells, the character and enemies.
struct LevelColorData {
    engine::Color wallColor;
    engine::Color fillColor;
    engine::Color playerColor;
    engine::Color enemyColor;

    bool operator==(const LevelColorData&) const = default;
};

} // namespace Kelvo::Trezmo::Level
