// SpikeTrigger: arming by a touch, the spikes' second out, and deaths on the row.
#include "puzzle/tiles/SpikeTrigger.h"

#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"

#include "engine/physics/Collider2D.h"

namespace Kelvo::Trezmo::Tiles {
namespace {
// Turns a touch by the player into a timed spike cycle. The trigger callbacks keep track of
// whether the player is on the row, and the routine reads that when the spikes come out; contact
// while they are out kills directly.
constexpr const char* kPlayerTag = "Player";

void KillPlayer() {
    if (GameManager* manager = GameManager::Instance()) manager->KillPlayer();
}
} // namespace

engine::Transform& SpikeTrigger::VTransform() {
    // Resolved on demand because the spike block positions the row through this before calling
    // Configure.
    if (!m_Transform) m_Transform = &transform();
    return *m_Transform;
}

void SpikeTrigger::Configure() {
    m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->Play("disappear");
    m_AreSpikesOn = false;
    m_IsSpikeAnimating = false;
    m_IsPlayerStaying = false;
}

void SpikeTrigger::ActionSpike() {
    // A touch during arming or while the spikes are out neither restarts nor extends the running
    // cycle.
    if (!m_IsSpikeAnimating) StartRoutine(DoActionSpike());
}

void SpikeTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    if (m_AreSpikesOn) {
        KillPlayer();
        return;
    }
    m_IsPlayerStaying = true;
    ActionSpike();
}

void SpikeTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(kPlayerTag)) m_IsPlayerStaying = false;
}

engine::Routine SpikeTrigger::DoActionSpike() {
    m_IsSpikeAnimating = true;
    co_await engine::WaitSeconds{ARMING_TIME};

    m_AreSpikesOn = true;
    if (m_Animator) m_Animator->Play("action_spike");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySpikeOn();
    // Presence is checked at this moment only: entering at 0 s and leaving at 0.3 s survives,
    // while entering at 0.3 s of a running cycle and staying dies 0.2 s later.
    if (m_IsPlayerStaying) KillPlayer();
    co_await engine::WaitSeconds{SPIKES_ON_TIME};

    m_AreSpikesOn = false;
    if (m_Animator) m_Animator->Play("disappear");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySpikeOff();
    m_IsSpikeAnimating = false;
}

} // namespace Kelvo::Trezmo::Tiles
