// EffectPrefabs: the particle settings and sounds of each effect.
#include "content/shooter/EffectPrefabs.h"

#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterOrders.h"
#include "shooter/VisualEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"

namespace content {
namespace {

using engine::Color;

// One burst of particles at the object, removed after `life` seconds, with an optional sound.
engine::PrefabPtr Burst(const std::string& name, const engine::ParticleDef& settings, float life,
                        const std::string& sound, float volume) {
    // The arguments are captured by value because the template can be used long after this call
    // has returned.
    return engine::MakePrefab(name, [settings, life, sound, volume](engine::GameObject& go) {
        auto* particles = go.AddComponent<engine::ParticleSystem>();
        particles->settings() = settings;
        // Set after the copy above, which would otherwise overwrite it.
        particles->settings().playOnEnable = true;
        particles->SetSortingOrder(ShooterOrders::EFFECT);
        // Must be longer than the longest particle lifetime, or the burst is cut off: the hit
        // spark has 0.3 against 0.2.
        go.AddComponent<VisualEffect>()->destructionTime = life;
        if (!sound.empty()) {
            auto* audio = go.AddComponent<engine::AudioSource>();
            audio->SetClip(engine::AudioClip::Load(sound));
            audio->SetVolume(volume);
        }
    });
}

// Derives the ranges from their upper ends, so particles of one burst differ. Fire(20, 4.5, 0.4,
// 0.35) gives speeds of 1.35 to 4.5, sizes of 0.2 to 0.4 and lifetimes of about 0.19 to 0.35.
engine::ParticleDef Fire(int count, float speed, float size, float life) {
    engine::ParticleDef s;
    s.burstCount = count;
    s.minSpeed = speed * 0.3f;
    s.maxSpeed = speed;
    s.minLifetime = life * 0.55f;
    s.maxLifetime = life;
    s.minSize = size * 0.5f;
    s.maxSize = size;
    s.endSizeFactor = 0.25f;
    s.startColor = Color::FromBytes(255, 214, 110);
    // Ends at alpha 0, so particles fade out instead of vanishing at full strength.
    s.endColor = Color::FromBytes(255, 70, 40, 0);
    return s;
}

} // namespace

// Returns bare settings rather than a template, so it has no sound and no removal time: the gun's
// own ParticleSystem stays and can play them again.
engine::ParticleDef EffectPrefabs::MuzzleFlash() {
    engine::ParticleDef s;
    s.burstCount = 5;
    s.minSpeed = 1.5f;
    s.maxSpeed = 3.5f;
    s.minLifetime = 0.06f;
    s.maxLifetime = 0.12f;
    s.minSize = 0.12f;
    s.maxSize = 0.26f;
    s.startColor = Color::FromBytes(190, 250, 255);
    s.endColor = Color::FromBytes(60, 220, 255, 0);
    s.directionDeg = 90.0f;
    s.spreadDeg = 50.0f;
    return s;
}

engine::PrefabPtr EffectPrefabs::HitSpark() {
    // Keeps the ranges from Fire but replaces its flame colours and particle shape.
    engine::ParticleDef s = Fire(7, 4.0f, 0.18f, 0.2f);
    s.startColor = Color::FromBytes(255, 255, 230);
    s.endColor = Color::FromBytes(255, 200, 80, 0);
    s.shape = engine::ParticleShape::Quad;
    return Burst("HitSpark", s, 0.3f, "enemy_hit", 0.6f);
}

engine::PrefabPtr EffectPrefabs::Explosion(const std::string& size) {
    // Each step up raises the count, speed, size, lifetime and volume together; only "huge" has a
    // clip of its own.
    if (size == "huge") return Burst("ExplosionHuge", Fire(70, 9.0f, 0.9f, 0.48f), 0.9f, "boss_explosion", 1.0f);
    if (size == "big") return Burst("ExplosionBig", Fire(34, 6.0f, 0.55f, 0.42f), 0.7f, "enemy_explosion", 0.9f);
    return Burst("ExplosionSmall", Fire(20, 4.5f, 0.4f, 0.35f), 0.6f, "enemy_explosion", 0.7f);
}

engine::PrefabPtr EffectPrefabs::ShipExplosion() {
    // Blue-white colours set the ship's explosion apart from the orange ones of enemies.
    engine::ParticleDef s = Fire(48, 7.0f, 0.6f, 0.45f);
    s.startColor = Color::FromBytes(200, 250, 255);
    s.endColor = Color::FromBytes(60, 140, 255, 0);
    return Burst("ShipExplosion", s, 1.0f, "player_hit", 1.0f);
}

} // namespace content
