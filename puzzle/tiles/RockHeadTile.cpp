// RockHeadTile: the rest, attack and release clock and its layer switches.
#include "puzzle/tiles/RockHeadTile.h"

#include "core/Logger.h"
#include "feedback/SoundManager.h"

#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Kelvo::Trezmo::Tiles {

// Runs the block as an endless timed routine that Configure starts and OnDestroy stops. Each pass
// of the routine changes the attack flag, the animation, the sound and, through SetLayer, the
// physics layer.
void RockHeadTile::Configure() {
    BaseTileBehaviour::Configure();
    m_IsAttacking = false;
    m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->Play("idle");
    StartRoutine(DoAttack());
}

void RockHeadTile::OnDestroy() {
    BaseTileBehaviour::OnDestroy();
    StopAllRoutines();
}

void RockHeadTile::SetLayer(const char* layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative index means the name is unknown; the object keeps its current layer while the
    // cycle runs on.
    if (layer < 0) {
        Logger::e(std::string("Rock head: no physics layer is named \"") + layerName + "\"; it stays on its layer.");
        return;
    }
    gameObject().SetLayer(layer);
}

engine::Routine RockHeadTile::DoAttack() {
    co_await engine::WaitSeconds{REST_TIME};
    while (true) {
        m_IsAttacking = true;
        if (m_Animator) m_Animator->Play("attack");
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBigHeadAttack();
        SetLayer("Default");
        co_await engine::WaitSeconds{ATTACK_TIME};

        m_IsAttacking = false;
        if (m_Animator) m_Animator->Play("back_to_idle");
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBigHeadOff();
        co_await engine::WaitSeconds{RELEASE_TIME};

        SetLayer("Wall");
        co_await engine::WaitSeconds{REST_TIME};
    }
}

} // namespace Kelvo::Trezmo::Tiles
