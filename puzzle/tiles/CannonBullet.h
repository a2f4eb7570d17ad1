// CannonBullet: a cannon's one bullet, flown by velocity, stopped with an explosion at the first wall.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Collider2D;
}

namespace Kelvo::Trezmo::Tiles {

/// The bullet a cannon fires again and again. It rests hidden at the muzzle, flies along the line of fire when
/// fired and stops at its first contact with a wall-layer collider that is not a cannon, showing its explosion
/// where the line of fire meets the first wall. The character dies by its own contact handling (tag
/// "Cannon Bullet"), so a bullet flies on over the character.
class CannonBullet : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Length of the explosion ray along the line of fire, in world units.
    static constexpr float EXPLOSION_RAY_DISTANCE = 20.0f;

    /// Layers the explosion ray hits (template); expected to hold "Wall".
    Kelvo::Field<engine::LayerMask> m_WhatIsWallMask;
    /// The explosion effect's transform (template), a child of the bullet.
    Kelvo::RefField<engine::Transform> m_ExplosionTrans;
    /// The explosion effect's animator (template): "bullet_waiting_for_explode", "bullet_explode".
    Kelvo::RefField<engine::Animator> m_ExplosionAnimator;
    /// The bullet's body (template, else taken from the bullet's object at Configure).
    Kelvo::RefField<engine::Rigidbody2D> m_Rigidbody;
    /// The bullet's sprite renderer (template, else taken from the bullet's object at Configure).
    Kelvo::RefField<engine::SpriteRenderer> m_Renderer;
    /// The bullet's box collider (template, else taken from the bullet's object at Configure).
    Kelvo::RefField<engine::BoxCollider2D> m_Collider;
    /// Speed factor: the velocity is the direction x physics step x m_Speed (20 units/s at 0.02 s).
    float m_Speed = 1000.0f;

    /// The bullet's transform, cached on first use.
    engine::Transform& VTransform();

    /// Readies the bullet once: fills missing components, sizes the collider 0.8 x 0.5, remembers the rest
    /// position (in the cannon's space) and puts the bullet to rest there, hidden.
    void Configure(glm::vec3 originalPosition);
    /// Fires from the muzzle along the direction (world x and y): back to rest, then flying, visible, colliding.
    void Fire(glm::vec2 direction);
    /// Back at the rest position, the explosion on the bullet and waiting.
    void Reset();
    /// Stops: no velocity, hidden, collider off.
    void StopMoving();

    /// True while the bullet flies.
    bool canMove() const { return m_CanMove; }
    /// Direction of the current (or last) shot.
    glm::vec2 firedDirection() const { return m_FiredDirection; }

    /// Each physics step while flying: the velocity along the line of fire.
    void FixedUpdate() override;
    /// A contact with a wall-layer collider that is not a cannon stops the bullet and places the explosion.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    Kelvo::RefField<engine::Transform> m_Transform;
    Kelvo::Field<glm::vec2> m_FiredDirection;
    Kelvo::Field<glm::vec3> m_OriginalPosition;
    bool m_CanMove = false;
};

} // namespace Kelvo::Trezmo::Tiles
