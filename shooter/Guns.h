// Guns: the ship's three muzzles and their flashes.
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"

/// Muzzle objects on the ship, and the muzzle-flash particle systems found on them before the first frame.
struct Guns {
    engine::Ref<engine::Transform> rightGun;
    engine::Ref<engine::Transform> leftGun;
    engine::Ref<engine::Transform> centralGun;
    engine::Ref<engine::ParticleSystem> leftGunVFX;
    engine::Ref<engine::ParticleSystem> rightGunVFX;
    engine::Ref<engine::ParticleSystem> centralGunVFX;
};
