// TeleportTile: a paintable cell paired with the other cell of its kind; the character entering one leaves the other.
#pragma once

#include "core/RefField.h"
#include "puzzle/tiles/FillableTile.h"

#include "engine/render/Animator.h"
#include "engine/time/Routine.h"

namespace Kelvo::Trezmo::Tiles {

/// A teleport cell. The pairing and the move are the character's; the cell only animates.
class TeleportTile : public FillableTile {
public:
    /// Longest random wait before a teleport starts its "idle" animation, in seconds (so pairs do not swirl
    /// in step).
    static constexpr float MAX_IDLE_DELAY = 0.5f;

    /// Animation states "idle" and "enter" (template); the object's own animator when empty.
    Kelvo::RefField<engine::Animator> m_Animator;

    /// The paintable set-up, then "idle" after a random 0 to 0.5 s.
    void Configure() override;
    /// Plays "enter" and the portal sound; called on both cells of a pair when the character goes through.
    void EnterTeleport();

private:
    engine::Routine DoAnimateIdle(float delay);
};

} // namespace Kelvo::Trezmo::Tiles
