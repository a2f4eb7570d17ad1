// Projectile: a bullet of the ship or of an enemy, reacting only to what it may hit.
#pragma once

#include "engine/object/Behaviour.h"

/// On every bullet (tag "Projectile"). An enemy bullet hurts only the ship; a ship's bullet hurts only enemies
/// that are still alive, so one destroyed in this step lets later bullets fly on.
class Projectile : public engine::Behaviour {
public:
    int damage = 1;
    bool enemyBullet = false;           ///< fired by an enemy
    bool destroyedByCollision = true;   ///< removed after its first hit

    /// Deals the damage to what it may hit.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
