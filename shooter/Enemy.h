// Enemy: an enemy ship: it fires at random moments, takes hits, pays its bounty and, as a boss, wins the level.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

class LevelController;

/// On every enemy (tag "Enemy"). It is destroyed once: later hits in the same step do nothing, so its bounty is
/// paid once. Touching the ship destroys the ship, not the enemy.
class Enemy : public engine::Behaviour {
public:
    engine::Ref<LevelController> LC;
    int Bounty = 10;
    bool Boss = false;
    int health = 1;
    engine::PrefabPtr Projectile;      ///< the enemy's bullet
    engine::PrefabPtr destructionVFX;  ///< explosion where it dies
    engine::PrefabPtr hitEffect;       ///< spark when hit and still alive
    int shotChance = 0;
    float shotTimeMin = 1.0f;
    float shotTimeMax = 2.0f;

    /// Draws the firing rhythm and finds the level controller.
    void Start() override;
    /// One firing opportunity: a bullet with a chance of `shotChance` percent.
    void ActivateShooting();
    /// Takes the damage; at 0 health or less the enemy is destroyed.
    void GetDamage(int damage);
    /// Bounty, explosion, removal, and for a boss the victory two seconds later.
    void Destruction();
    /// Touching the ship destroys it.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// True once destroyed.
    bool destroyed() const { return isDestroyed; }

    /// The damage of the bullet template's Projectile, or 1 when it has none (read once per template).
    static int ProjectileDamage(const engine::PrefabPtr& bullet);

private:
    bool isDestroyed = false;
};
