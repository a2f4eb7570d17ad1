// Enemy: firing, damage, destruction and ramming.
#include "shooter/Enemy.h"

#include "shooter/LevelController.h"
#include "shooter/Player.h"
#include "shooter/Projectile.h"

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/Collider2D.h"

#include <map>
#include <memory>
#include <utility>

// Start sets a repeating shot timer, and hits run through GetDamage into Destruction, which pays
// the bounty through the level controller. The isDestroyed flag guards all of these steps, because
// the object can still receive calls after its removal was requested. Ramming does the ship the
// damage this enemy's bullet would do.
void Enemy::Start() {
    const float first = engine::Random::Range(shotTimeMin, shotTimeMax);
    const float interval = engine::Random::Range(shotTimeMin, shotTimeMax);
    // Both times are drawn once, so an enemy keeps its own steady rhythm while differing from its
    // neighbours.
    InvokeRepeating([this] { ActivateShooting(); }, first, interval);
    if (engine::GameObject* go = engine::FindWithTag(LevelController::TAG)) LC = go->GetComponent<LevelController>();
}

void Enemy::ActivateShooting() {
    if (isDestroyed || !Projectile) return;
    // A shotChance of 25 fires when the draw is below 0.25, about one opportunity in four.
    if (engine::Random::value() < static_cast<float>(shotChance) / 100.0f)
        engine::Instantiate(Projectile, nullptr, transform().position(), 0.0f);
}

void Enemy::GetDamage(int damage) {
    if (isDestroyed) return;
    health -= damage;
    if (health <= 0) {
        Destruction();
        return;
    }
    if (hitEffect) engine::Instantiate(hitEffect, &transform(), transform().position(), 0.0f);
}

void Enemy::Destruction() {
    if (isDestroyed) return;
    // Set before anything else, so a further hit cannot pay the bounty again.
    isDestroyed = true;
    CancelInvoke();
    if (LC) LC->addScore(Bounty);
    if (destructionVFX) engine::Instantiate(destructionVFX, nullptr, transform().position(), 0.0f);
    engine::Destroy(&gameObject());
    // The controller outlives the enemy, so the victory's delay runs there.
    if (Boss && LC) LC->BossDestroyed();
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDestroyed || !other.gameObject().CompareTag("Player")) return;
    if (Player* ship = Player::instance.get()) ship->GetDamage(ProjectileDamage(Projectile));
}

int Enemy::ProjectileDamage(const engine::PrefabPtr& bullet) {
    if (!bullet) return 1;
    // Templates are builders, so the bullet is built once under an inactive holder (it never wakes) and read.
    static std::map<const engine::Prefab*, std::pair<std::weak_ptr<const engine::Prefab>, int>> known;
    auto it = known.find(bullet.get());
    // The map is keyed by address, which a new template may reuse after the old one is freed; the
    // expired weak_ptr then forces a fresh reading.
    if (it != known.end() && !it->second.first.expired()) return it->second.second;
    engine::GameObject* holder = engine::CreateGameObject("ProjectileProbe");
    holder->SetActive(false);
    engine::GameObject* probe = engine::Instantiate(bullet, &holder->transform());
    // The leading :: is needed because the member Projectile hides the class of that name.
    const ::Projectile* projectile = probe ? probe->GetComponent<::Projectile>() : nullptr;
    const int damage = projectile ? projectile->damage : 1;
    engine::Destroy(holder);
    known[bullet.get()] = {bullet, damage};
    return damage;
}
