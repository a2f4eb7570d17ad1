// EffectPrefabs: the shooter's particle effects: muzzle flashes, hit sparks and explosions, each with its sound.
#pragma once

#include "engine/object/Prefab.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace content {

/// Templates of short-lived effects (a ParticleSystem that plays when enabled, a VisualEffect that removes it,
/// and an AudioSource that plays its clip). Every burst fades out in under half a second.
class EffectPrefabs {
public:
    /// The settings of a gun's muzzle flash (a small cyan spurt upwards), for the ParticleSystem on each gun.
    static engine::ParticleDef MuzzleFlash();
    /// The spark of a hit that did not destroy the enemy.
    static engine::PrefabPtr HitSpark();
    /// An enemy's explosion: "small", "big" or "huge" (any other name is small).
    static engine::PrefabPtr Explosion(const std::string& size);
    /// The ship's explosion.
    static engine::PrefabPtr ShipExplosion();
};

} // namespace content
