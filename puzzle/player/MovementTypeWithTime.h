// MovementTypeWithTime: a queued slide direction and the level time at which it was queued.
#pragma once

#include "core/PlayerMovementType.h"

namespace Kelvo::Trezmo::Player {

/// One entry of the character's direction queue.
struct MovementTypeWithTime {
    /// The direction asked for.
    PlayerMovementType type = PlayerMovementType::NONE;
    /// Seconds since the level was loaded when the entry was queued.
    float time = 0.0f;

    /// An empty entry (NONE at time 0).
    MovementTypeWithTime() = default;
    /// An entry for the direction, queued at the time.
    MovementTypeWithTime(PlayerMovementType t, float queuedAt) : type(t), time(queuedAt) {}

    /// Same direction, queued at the same time.
    bool operator==(const MovementTypeWithTime&) const = default;
};

} // namespace Kelvo::Trezmo::Player
