// Coin: a collectable the level loader scatters over paintable cells.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

#include "engine/render/Animator.h"

namespace Kelvo::Trezmo::Tiles {

/// A coin. Counting it is the game manager's; the coin only plays "collected", whose clip hides it and turns
/// its collider off, taking it out of play.
class Coin : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Animation states "idle" and "collected" (template); the object's own animator when empty.
    Kelvo::RefField<engine::Animator> m_Animator;

    /// Plays "collected".
    void AnimateCollected();
    /// True once AnimateCollected ran.
    bool isCollected() const { return m_IsCollected; }

private:
    bool m_IsCollected = false;
};

} // namespace Kelvo::Trezmo::Tiles
