// PlayerShooting: the ship fires by itself at a fixed rate while the level is played, with one to four guns.
#pragma once

#include "shooter/Guns.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

#include <glm/vec3.hpp>

class LevelController;

/// On the ship. Each shot is one to five bullets by `weaponPower`; power-ups raise it up to `maxweaponPower`.
class PlayerShooting : public engine::Behaviour {
public:
    /// The ship's guns in the running level.
    static engine::Ref<PlayerShooting> instance;

    float fireRate = 4.0f;                   ///< shots per second
    engine::PrefabPtr projectileObject;      ///< the ship's bullet
    float nextFire = 0.0f;                   ///< game time of the next allowed shot
    engine::Ref<LevelController> LC;
    int weaponPower = 1;
    int maxweaponPower = 4;
    engine::Ref<engine::AudioSource> audio;  ///< the shot sound, on the ship's own object
    Guns guns;
    bool shootingIsActive = true;

    /// Takes `instance`, the level controller and the shot sound.
    void Awake() override;
    /// Takes the muzzle flashes from the gun objects.
    void Start() override;
    /// Fires when due.
    void Update() override;
    /// Forgets `instance` when it is this one.
    void OnDestroy() override;
    /// One shot by the gun level: 1 central; 2 right and left; 3 adds the centre and turns the sides 5 degrees out;
    /// 4 adds a right and left pair 15 degrees out. Any other level fires nothing.
    void MakeAShot();
    /// Restarts the shot sound and fires one bullet at the position, turned by `rotation` degrees (positive left).
    void CreateLazerShot(const engine::PrefabPtr& lazer, glm::vec3 position, float rotation);

private:
    static void Flash(const engine::Ref<engine::ParticleSystem>& vfx);
    static glm::vec3 At(const engine::Ref<engine::Transform>& gun, const engine::Transform& fallback);
};
