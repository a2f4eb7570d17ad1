// RockHeadTile: a block that rests on the "Wall" layer and attacks on "Default" in a 2.1-second cycle.
#pragma once

#include "core/RefField.h"
#include "puzzle/tiles/BaseTileBehaviour.h"

#include "engine/render/Animator.h"
#include "engine/time/Routine.h"

namespace Kelvo::Trezmo::Tiles {

/// An unpaintable block on a fixed clock: 1 s at rest on "Wall" (it stops the slide like a wall), 1 s attacking
/// on "Default" (the character passes into it and dies by its own contact handling, tag "Big Head"), 0.1 s of
/// release still on "Default" and harmless, then at rest again.
class RockHeadTile : public BaseTileBehaviour {
public:
    /// Seconds at rest (also the first second after Configure).
    static constexpr float REST_TIME = 1.0f;
    /// Seconds of attack.
    static constexpr float ATTACK_TIME = 1.0f;
    /// Seconds of release, before the block is a wall again.
    static constexpr float RELEASE_TIME = 0.1f;

    /// Plays "idle", not attacking, and starts the attack routine.
    void Configure() override;
    /// Releases the fields, then stops the attack routine.
    void OnDestroy() override;

    /// True only during the attack phase.
    bool isAttacking() const { return m_IsAttacking; }

private:
    engine::Routine DoAttack();
    void SetLayer(const char* layerName);

    Kelvo::RefField<engine::Animator> m_Animator;
    bool m_IsAttacking = false;
};

} // namespace Kelvo::Trezmo::Tiles
