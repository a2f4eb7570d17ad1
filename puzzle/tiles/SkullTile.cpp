// SkullTile: the skull's flight, the wall test and the pause after each bounce.
#include "puzzle/tiles/SkullTile.h"

#include "feedback/SoundManager.h"

#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

namespace Kelvo::Trezmo::Tiles {

// Moves the skull back and forth from the physics step: FixedUpdate sets the velocity, then
// HandleCollision casts a ray ahead and reverses the direction on a hit. The m_CanMove flag,
// switched by DoPause, suspends both steps while the skull rests.
void SkullTile::Configure() {
    FillableTile::Configure();
    if (m_SkullEffectAnimator) m_SkullEffectAnimator->Play("effect_idle");
    m_CurrentDirection = ToVector(m_OriginalMovementDirection);
    m_CanMove = true;
}

void SkullTile::FixedUpdate() {
    if (!m_CanMove) return;
    if (m_SkullRigidbody)
        m_SkullRigidbody->SetVelocity(m_CurrentDirection.get() * engine::Time::fixedDeltaTime() * m_Speed);
    HandleCollision();
}

void SkullTile::HandleCollision() {
    if (!m_SkullRigidbody) return;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(m_SkullRigidbody->position(), m_CurrentDirection,
                                                                BOUNCE_RAY_DISTANCE, m_WhatIsWallMask.get());
    if (!hit) return;

    if (m_SkullEffectTrans && m_SkullTransform) m_SkullEffectTrans->SetPosition(m_SkullTransform->position());
    if (m_SkullEffectAnimator) m_SkullEffectAnimator->Play("effect_show");
    // Reversed before the pause, so when flight resumes the ray points away from the wall just
    // hit: (0, 1) becomes (0, -1).
    m_CurrentDirection = -m_CurrentDirection.get();
    // FixedUpdate writes no velocity during the pause, so without this reset the body would keep
    // the speed set just before the wall test.
    m_SkullRigidbody->SetVelocity({0.0f, 0.0f});
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBat();
    StartRoutine(DoPause());
}

void SkullTile::SwitchDirection() {
    if (!m_SkullTransform) return;
    const glm::vec3 scale = m_SkullTransform->localScale();
    m_SkullTransform->SetLocalScale({-scale.x, scale.y, 0.0f});
}

engine::Routine SkullTile::DoPause() {
    m_CanMove = false;
    co_await engine::WaitSeconds{PAUSE_TIME};
    m_CanMove = true;
}

} // namespace Kelvo::Trezmo::Tiles
