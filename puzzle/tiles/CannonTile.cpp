// CannonTile: turning along the line of fire, making the bullet and the firing rhythm.
#include "puzzle/tiles/CannonTile.h"

#include "core/Logger.h"
#include "feedback/SoundManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

#include <glm/vec2.hpp>

namespace Kelvo::Trezmo::Tiles {

float CannonTile::RotationOf(WorldTileType type) {
    switch (type) {
    // Positive angles turn counter-clockwise, so up (0, 1) turned by -90 becomes (1, 0), which is
    // right.
    case WorldTileType::CANNON_FIRE_RIGHT: return -90.0f;
    case WorldTileType::CANNON_FIRE_LEFT: return 90.0f;
    case WorldTileType::CANNON_FIRE_UP: return 0.0f;
    case WorldTileType::CANNON_FIRE_DOWN: return 180.0f;
    default: return 0.0f;
    }
}

void CannonTile::Configure() {
    VTransform().SetRotation(RotationOf(m_Type));

    m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->Play("idle");

    if (m_BulletPrefab.get()) {
        engine::GameObject* bullet = engine::Instantiate(m_BulletPrefab.get());
        m_Bullet = bullet->GetComponent<CannonBullet>();
        bullet->transform().SetParent(&VTransform(), true);
        // A missing CannonBullet or template is only logged: the firing routine still starts and
        // plays its animation and sound without a shot.
        if (!m_Bullet) Logger::e("Cannon bullet template has no CannonBullet: " + bullet->name);
    } else {
        Logger::e("Cannon has no bullet template: " + gameObject().name);
    }
    // Done after SetParent, because the rest position is a local one in the cannon's space.
    // Without a muzzle the bullet rests at the cannon's origin.
    if (m_Bullet) m_Bullet->Configure(m_FirePoint ? m_FirePoint->localPosition() : glm::vec3(0.0f));

    StartRoutine(DoFire());
    if (m_FillableRenderer) m_FillableRenderer->SetEnabled(true);
}

void CannonTile::Trigger() {
    if (m_FillableRenderer) m_FillableRenderer->SetEnabled(false);
}

void CannonTile::OnDestroy() {
    BaseTileBehaviour::OnDestroy();
    StopAllRoutines();
}

engine::Routine CannonTile::DoFire() {
    co_await engine::WaitSeconds{FIRE_INTERVAL};
    while (true) {
        if (m_Animator) m_Animator->Play("fire");
        co_await engine::WaitSeconds{FIRE_DELAY};
        // The direction comes from the rotation set in Configure. Fire first puts the bullet back
        // at the muzzle, so a shot still flying is cut short after 1.05 s, about 21 units at 20
        // units/s.
        if (m_Bullet) m_Bullet->Fire(glm::vec2(VTransform().up()));
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayCannonShot();
        co_await engine::WaitSeconds{FIRE_INTERVAL};
    }
}

} // namespace Kelvo::Trezmo::Tiles
