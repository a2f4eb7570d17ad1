// SpriteAnimationData: a sequence of sprite frames and how long each is shown.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace Kelvo::Trezmo {

/// Frames played in order, each for `animationRate` seconds (the landing effect's puff, for one).
struct SpriteAnimationData {
    /// Seconds each frame is shown.
    float animationRate = 0.05f;
    /// The frames, in the order they are shown.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

} // namespace Kelvo::Trezmo
