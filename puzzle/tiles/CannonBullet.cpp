// CannonBullet: rest, flight and the stop at the first wall with its explosion.
#include "puzzle/tiles/CannonBullet.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

namespace Kelvo::Trezmo::Tiles {
namespace {
constexpr const char* kWallLayer = "Wall";
constexpr const char* kCannonTag = "Cannon";
constexpr float kColliderWidth = 0.8f;
constexpr float kColliderHeight = 0.5f;
} // namespace

engine::Transform& CannonBullet::VTransform() {
    if (!m_Transform) m_Transform = &transform();
    return *m_Transform;
}

void CannonBullet::Configure(glm::vec3 originalPosition) {
    if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody2D>();
    if (!m_Renderer) m_Renderer = GetComponent<engine::SpriteRenderer>();
    if (!m_Collider) m_Collider = GetComponent<engine::BoxCollider2D>();
    if (m_Collider) m_Collider->SetSize({kColliderWidth, kColliderHeight});
    m_OriginalPosition = originalPosition;
    Reset();
    StopMoving();
}

void CannonBullet::Reset() {
    VTransform().SetLocalPosition(m_OriginalPosition);
    if (m_ExplosionTrans) m_ExplosionTrans->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (m_ExplosionAnimator) m_ExplosionAnimator->Play("bullet_waiting_for_explode");
}

void CannonBullet::StopMoving() {
    m_CanMove = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0.0f, 0.0f});
    if (m_Renderer) m_Renderer->SetEnabled(false);
    if (m_Collider) m_Collider->SetEnabled(false);
}

void CannonBullet::Fire(glm::vec2 direction) {
    Reset();
    m_CanMove = true;
    if (m_Collider) m_Collider->SetEnabled(true);
    if (m_Renderer) m_Renderer->SetEnabled(true);
    m_FiredDirection = direction;
}

void CannonBullet::FixedUpdate() {
    if (!m_CanMove || !m_Rigidbody) return;
    m_Rigidbody->SetVelocity(m_FiredDirection.get() * engine::Time::fixedDeltaTime() * m_Speed);
}

void CannonBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::GameObject& hit = other.gameObject();
    if (hit.layer() != engine::LayerMask::NameToLayer(kWallLayer) || hit.CompareTag(kCannonTag)) return;

    // The explosion marks the first wall on the line of fire, from one cell in front of the cannon. Cannons on
    // that line let the bullet through, so the ray goes on past them to the wall the bullet really met.
    const glm::vec2 dir = m_FiredDirection;
    const engine::Transform* cannon = VTransform().parent();
    glm::vec2 origin = glm::vec2(cannon ? cannon->position() : VTransform().position()) + dir;
    float left = EXPLOSION_RAY_DISTANCE;
    engine::RaycastHit2D wall;
    while (left > 0.0f) {
        wall = engine::Physics2D::Raycast(origin, dir, left, m_WhatIsWallMask.get());
        if (!wall || !wall.collider->CompareTag(kCannonTag)) break;
        // Start again one cell past the cannon's centre, keeping the ray's far end where it was.
        const glm::vec2 next = glm::vec2(wall.collider->transform().position()) + dir;
        const float advance = glm::dot(next - origin, dir);
        wall = {};
        if (advance <= 0.0f) break;
        left -= advance;
        origin = next;
    }
    if (wall && m_ExplosionTrans) {
        m_ExplosionTrans->SetPosition({wall.point.x, wall.point.y, 0.0f});
        if (m_ExplosionAnimator) m_ExplosionAnimator->Play("bullet_explode");
    }
    StopMoving();
}

} // namespace Kelvo::Trezmo::Tiles
