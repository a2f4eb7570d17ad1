// ShooterPrefabs: building the ship, bullets, power-up and planets.
#include "content/shooter/ShooterPrefabs.h"

#include "content/PrefabParts.h"
#include "content/shooter/EffectPrefabs.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterOrders.h"
#include "shooter/Bonus.h"
#include "shooter/DirectMoving.h"
#include "shooter/Player.h"
#include "shooter/PlayerMoving.h"
#include "shooter/PlayerShooting.h"
#include "shooter/Projectile.h"
#include "shooter/menu/ChangeFlyerSprite.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/object/Objects.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

// A sprite renderer whose sprite is drawn at `size` world units (the sprite asset is shared, so the size goes on
// the object's scale relative to the sprite's own size).
engine::SpriteRenderer* SizedSprite(engine::GameObject& go, const std::string& sprite, glm::vec2 size, int order) {
    engine::SpriteRenderer* renderer = PrefabParts::Sprite(go, sprite, order);
    // Without a loaded sprite there is no size to work from, so the object's scale is left alone.
    if (renderer->sprite()) {
        const glm::vec2 native = renderer->sprite()->worldSize();
        // Guards the divisions below. Each axis is scaled by itself: a 2 x 4 sprite asked for at 1
        // x 1 gets scale 0.5 x 0.25, so a size of another shape stretches the picture.
        if (native.x > 0.0f && native.y > 0.0f)
            go.transform().SetLocalScale({size.x / native.x, size.y / native.y, 1.0f});
    }
    return renderer;
}

// A child object carrying a sprite of its own size, so that colliders on the parent keep world units.
engine::SpriteRenderer* Picture(engine::GameObject& parent, const std::string& sprite, glm::vec2 size, int order) {
    // Only this child gets the scale; on the parent it would also resize the collider and shift
    // the gun positions.
    engine::GameObject& art = PrefabParts::Child(parent, "Art");
    return SizedSprite(art, sprite, size, order);
}

// Bullets and power-ups are many and only need contacts with the dynamic ship, enemies and play area, so they
// are kinematic: Box2D neither solves nor sweeps them.
void Kinematic(engine::GameObject& go) {
    go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

engine::Transform* Gun(engine::GameObject& ship, const char* name, glm::vec3 at) {
    engine::GameObject& gun = PrefabParts::Child(ship, name, at);
    auto* flash = gun.AddComponent<engine::ParticleSystem>();
    flash->settings() = EffectPrefabs::MuzzleFlash();
    // One above the ship (31 against 30), so the flash is drawn over the hull but still below the
    // effects at 40.
    flash->SetSortingOrder(ShooterOrders::SHIP + 1);
    return &gun.transform();
}

} // namespace

engine::PrefabPtr ShooterPrefabs::Ship(const engine::PrefabPtr& bullet) {
    // The bullet is captured by value, so the template keeps its own pointer after this call
    // returns.
    return engine::MakePrefab(SHIP, [bullet](engine::GameObject& go) {
        go.tag = "Player";
        go.SetLayer(ShooterLayers::SHIP);
        // In the level camera's view of -10 to 10 this is 3.5 units above the bottom edge.
        go.transform().SetPosition({0.0f, -6.5f, 0.0f});
        engine::SpriteRenderer* art = Picture(go, "shooter/menu/ships/ship_0.svg", {1.7f, 1.7f}, ShooterOrders::SHIP);
        PrefabParts::MovedByVelocity(go);
        auto* hull = go.AddComponent<engine::PolygonCollider2D>();
        // World units around the ship's centre, listed in order around the outline. The hull is
        // 1.1 wide and 1.35 high, smaller than the 1.7 x 1.7 picture, so a shot can pass over the
        // picture's edge without a hit.
        hull->SetPoints({{0.0f, 0.75f}, {0.55f, -0.35f}, {0.3f, -0.6f}, {-0.3f, -0.6f}, {-0.55f, -0.35f}});
        hull->SetIsTrigger(true);
        auto* sound = go.AddComponent<engine::AudioSource>();
        sound->SetClip(engine::AudioClip::Load("laser_shot"));
        // Keeps the shot sound from playing once when the ship appears.
        sound->SetPlayOnAwake(false);
        sound->SetVolume(0.5f);
        auto* player = go.AddComponent<Player>();
        player->destructionFX = EffectPrefabs::ShipExplosion();
        go.AddComponent<PlayerMoving>();
        auto* shooting = go.AddComponent<PlayerShooting>();
        // May be null when the level data has no bullet for the ship.
        shooting->projectileObject = bullet;
        shooting->fireRate = 5.0f;
        // The centre gun sits just ahead of the hull's tip (0.8 against 0.75); the side guns
        // mirror each other at x = -0.42 and 0.42.
        shooting->guns.centralGun = Gun(go, "CentralGun", {0.0f, 0.8f, 0.0f});
        shooting->guns.leftGun = Gun(go, "LeftGun", {-0.42f, 0.25f, 0.0f});
        shooting->guns.rightGun = Gun(go, "RightGun", {0.42f, 0.25f, 0.0f});
        // Gets the child's renderer, because the ship object itself carries no picture.
        go.AddComponent<ChangeFlyerSprite>()->flyer = art;
    });
}

engine::PrefabPtr ShooterPrefabs::Bullet(const std::string& name, const BulletKind& kind) {
    // The record is copied into the template, so the caller's data need not outlive this call.
    return engine::MakePrefab("Bullet_" + name, [kind](engine::GameObject& go) {
        go.tag = "Projectile";
        // The same flag picks the layer here and the draw order below. The layer decides what the
        // bullet can touch: ship bullets meet enemies, enemy bullets meet the ship, and both meet
        // the play area.
        go.SetLayer(kind.enemyBullet ? ShooterLayers::ENEMY_BULLET : ShooterLayers::SHIP_BULLET);
        Picture(go, kind.sprite, kind.size, kind.enemyBullet ? ShooterOrders::ENEMY_BULLET : ShooterOrders::SHIP_BULLET);
        Kinematic(go);
        // The hit box has its own size in the data, so changing the picture's size does not change
        // what the bullet hits.
        PrefabParts::Box(go, kind.collider, true);
        go.AddComponent<DirectMoving>()->speed = kind.speed;
        auto* projectile = go.AddComponent<Projectile>();
        projectile->damage = kind.damage;
        projectile->enemyBullet = kind.enemyBullet;
        projectile->destroyedByCollision = kind.destroyedByCollision;
    });
}

engine::PrefabPtr ShooterPrefabs::PowerUp() {
    return engine::MakePrefab("PowerUp", [](engine::GameObject& go) {
        go.tag = "Bonus";
        go.SetLayer(ShooterLayers::BONUS);
        Picture(go, "shooter/bonus/power.svg", {1.1f, 1.1f}, ShooterOrders::BONUS);
        Kinematic(go);
        PrefabParts::Box(go, {0.9f, 0.9f}, true);
        // Negative is downwards, as with the starfield; at -2.5 against -1.6 the power-up falls
        // faster than the background.
        go.AddComponent<DirectMoving>()->speed = -2.5f;
        go.AddComponent<Bonus>()->collectSound = engine::AudioClip::Load("power_up");
    });
}

std::vector<engine::PrefabPtr> ShooterPrefabs::Planets() {
    struct Planet {
        const char* name;
        const char* sprite;
        glm::vec2 at;
        float size;
    };
    // The start heights keep each planet above the view's top edge at y = 10. The ringed one, 7
    // units across and centred at 15, reaches down to 11.5; lava reaches 12 and ice 12.25. A
    // larger planet needs a higher start or it pops into view.
    static const Planet planets[] = {{"PlanetRinged", "shooter/planets/ringed.svg", {-2.6f, 15.0f}, 7.0f},
                                     {"PlanetLava", "shooter/planets/lava.svg", {3.0f, 14.0f}, 4.0f},
                                     {"PlanetIce", "shooter/planets/ice.svg", {-0.5f, 15.0f}, 5.5f}};
    std::vector<engine::PrefabPtr> out;
    for (const Planet& p : planets)
        out.push_back(engine::MakePrefab(p.name, [p](engine::GameObject& go) {
            go.transform().SetPosition({p.at.x, p.at.y, 0.0f});
            Picture(go, p.sprite, {p.size, p.size}, ShooterOrders::PLANET)->SetColor(engine::Color(0.8f, 0.8f, 0.85f, 0.9f));
            // No speed is set here, unlike the other movers; the level's planet speed is given to
            // the controller as planetsSpeed.
            go.AddComponent<DirectMoving>();
            // Gone once well below the view: planets never meet the play area's trigger.
            engine::Destroy(&go, 40.0f);
        }));
    return out;
}

} // namespace content
