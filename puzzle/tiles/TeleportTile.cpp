// TeleportTile: the delayed idle swirl and the enter flash.
#include "puzzle/tiles/TeleportTile.h"

#include "feedback/SoundManager.h"

#include "engine/base/Random.h"

namespace Kelvo::Trezmo::Tiles {

// Starts the idle animation after a random delay and plays the enter animation with its sound on
// request.
void TeleportTile::Configure() {
    FillableTile::Configure();
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    StartRoutine(DoAnimateIdle(engine::Random::Range(0.0f, MAX_IDLE_DELAY)));
}

// Waits once and then plays idle whatever happened meanwhile, so an enter animation begun during
// the delay is replaced when it ends.
engine::Routine TeleportTile::DoAnimateIdle(float delay) {
    co_await engine::WaitSeconds{delay};
    if (m_Animator) m_Animator->Play("idle");
}

void TeleportTile::EnterTeleport() {
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->Play("enter");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPortal();
}

} // namespace Kelvo::Trezmo::Tiles
