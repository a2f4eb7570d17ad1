// SpikeTrigger: one spike row on a floor cell beside a spike block: armed by a touch, out 0.5 s later for 1 s.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

#include "engine/object/Transform.h"
#include "engine/render/Animator.h"
#include "engine/time/Routine.h"

namespace engine {
class Collider2D;
}

namespace Kelvo::Trezmo::Tiles {

/// A spike row. The character's touch arms it; 0.5 s later the spikes are out for 1 s, killing the character
/// if it is still on the row or arrives while they are out. A character sliding across gets past.
class SpikeTrigger : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Seconds from the touch to the spikes coming out.
    static constexpr float ARMING_TIME = 0.5f;
    /// Seconds the spikes stay out.
    static constexpr float SPIKES_ON_TIME = 1.0f;

    /// The row's transform, cached on first use.
    engine::Transform& VTransform();

    /// Takes the row's animator, plays "disappear" and clears the three flags.
    void Configure();
    /// Starts the spike routine unless it already runs.
    void ActionSpike();

    /// True while the spike routine runs (arming or out).
    bool isSpikeAnimating() const { return m_IsSpikeAnimating; }
    /// True while the character overlaps the row.
    bool isPlayerStaying() const { return m_IsPlayerStaying; }
    /// True while the spikes are out.
    bool areSpikesOn() const { return m_AreSpikesOn; }

    /// The character ("Player") arrives: killed when the spikes are out, else it arms the row.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// The character leaves the row.
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine DoActionSpike();

    Kelvo::RefField<engine::Transform> m_Transform;
    Kelvo::RefField<engine::Animator> m_Animator;
    bool m_IsSpikeAnimating = false;
    bool m_IsPlayerStaying = false;
    bool m_AreSpikesOn = false;
};

} // namespace Kelvo::Trezmo::Tiles
