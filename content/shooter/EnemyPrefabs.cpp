// EnemyPrefabs: the enemy and wave builders and the catalogue.
#include "content/shooter/EnemyPrefabs.h"

#include "content/PrefabParts.h"
#include "content/shooter/EffectPrefabs.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterOrders.h"
#include "content/shooter/ShooterPrefabs.h"
#include "shooter/EllipseCollider2D.h"
#include "shooter/Enemy.h"
#include "shooter/FollowThePath.h"
#include "shooter/Wave.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace content {

// Turns the designers' bullet, enemy and wave data into templates. Catalogue works in order of
// dependence: bullets first, then enemies, which hold their bullet's template, then waves, which
// hold their enemy's. Names are resolved there once, so the templates refer to each other
// directly. An unknown bullet leaves an enemy without a projectile, while an unknown enemy drops
// the whole wave. Both builders capture their data by value, since they fill objects after the
// call has returned.
engine::PrefabPtr EnemyPrefabs::Enemy(const std::string& name, const EnemyKind& kind, const engine::PrefabPtr& bullet) {
    // Made once per kind and shared by all enemies built from this template.
    const engine::PrefabPtr explosion = EffectPrefabs::Explosion(kind.explosion);
    const engine::PrefabPtr spark = EffectPrefabs::HitSpark();
    return engine::MakePrefab("Enemy_" + name, [kind, bullet, explosion, spark](engine::GameObject& go) {
        go.tag = "Enemy";
        go.SetLayer(ShooterLayers::ENEMY);
        // The picture gets its own child so that its scale does not stretch the collider on the
        // root.
        engine::GameObject& art = PrefabParts::Child(go, "Art");
        engine::SpriteRenderer* renderer = PrefabParts::Sprite(art, kind.sprite, ShooterOrders::ENEMY);
        if (renderer->sprite()) {
            // Scales from the sprite's own size to the wanted one: a sprite of 2 x 4 units with a
            // `size` of 1 x 1 gets 0.5 x 0.25. Without a sprite there is nothing to divide by, and
            // the scale stays as it was.
            const glm::vec2 native = renderer->sprite()->worldSize();
            art.transform().SetLocalScale({kind.size.x / native.x, kind.size.y / native.y, 1.0f});
        }
        PrefabParts::MovedByVelocity(go);
        auto* hull = go.AddComponent<EllipseCollider2D>();
        hull->SetEllipse(kind.collider, 8); // eight corners: one convex piece, one fixture
        // A trigger reports overlaps without pushing the bodies apart.
        hull->SetIsTrigger(true);
        // The leading :: is needed because inside this class Enemy names the builder method; the
        // same goes for Wave below.
        auto* enemy = go.AddComponent<::Enemy>();
        enemy->health = kind.health;
        enemy->Bounty = kind.bounty;
        enemy->Boss = kind.boss;
        enemy->Projectile = bullet;
        enemy->destructionVFX = explosion;
        enemy->hitEffect = spark;
        go.AddComponent<FollowThePath>();
    });
}

engine::PrefabPtr EnemyPrefabs::Wave(const std::string& name, const WaveTemplate& data, const engine::PrefabPtr& enemy) {
    return engine::MakePrefab("Wave_" + name, [data, enemy](engine::GameObject& go) {
        auto* wave = go.AddComponent<::Wave>();
        wave->enemy = enemy;
        wave->count = data.count;
        wave->speed = data.speed;
        wave->timeBetween = data.timeBetween;
        wave->rotationByPath = data.rotationByPath;
        wave->Loop = data.loop;
        wave->shooting = data.shooting;
        // The points are children of the wave, so the path moves with it, and they are stored in
        // the order of the data.
        for (size_t i = 0; i < data.path.size(); ++i) {
            engine::GameObject& point =
                PrefabParts::Child(go, "Point" + std::to_string(i), {data.path[i].x, data.path[i].y, 0.0f});
            wave->pathPoints.emplace_back(&point.transform());
        }
    });
}

ShooterCatalogue EnemyPrefabs::Catalogue() {
    ShooterCatalogue c;
    for (const auto& [name, kind] : ShooterData::Bullets()) c.bullets[name] = ShooterPrefabs::Bullet(name, kind);
    for (const auto& [name, kind] : ShooterData::Enemies()) {
        auto bullet = c.bullets.find(kind.bullet);
        if (bullet == c.bullets.end()) {
            engine::Log::Error("shooter data: enemy \"" + name + "\" fires \"" + kind.bullet + "\", which is no bullet; it fires nothing");
        }
        c.enemies[name] = Enemy(name, kind, bullet == c.bullets.end() ? nullptr : bullet->second);
    }
    for (const auto& [name, wave] : ShooterData::Waves()) {
        auto enemy = c.enemies.find(wave.enemy);
        if (enemy == c.enemies.end()) {
            engine::Log::Error("shooter data: wave \"" + name + "\" spawns \"" + wave.enemy + "\", which is no enemy; left out");
            // Skipped before the insertion, so the catalogue holds no wave without an enemy.
            continue;
        }
        c.waves[name] = Wave(name, wave, enemy->second);
    }
    return c;
}

} // namespace content
