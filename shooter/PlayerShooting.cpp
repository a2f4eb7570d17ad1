// PlayerShooting: the fire rhythm and the bullet patterns of the four gun levels.
#include "shooter/PlayerShooting.h"

#include "shooter/LevelController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"

// Runs the ship's automatic fire. Awake finds the controller and the sound, Start collects the
// muzzle effects from the guns, and Update calls MakeAShot whenever the interval has passed.
// MakeAShot picks the pattern from weaponPower and sends each bullet through CreateLazerShot.
// Without a controller, or before its GameStarted is set, nothing is fired.
engine::Ref<PlayerShooting> PlayerShooting::instance;

void PlayerShooting::Awake() {
    if (!instance) instance = this;
    if (engine::GameObject* go = engine::FindWithTag(LevelController::TAG)) LC = go->GetComponent<LevelController>();
    audio = GetComponent<engine::AudioSource>();
}

void PlayerShooting::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PlayerShooting::Start() {
    auto vfxOf = [](const engine::Ref<engine::Transform>& gun) -> engine::Ref<engine::ParticleSystem> {
        // A gun that is not set yields an empty effect, which Flash later skips.
        return gun ? gun->gameObject().GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    };
    guns.leftGunVFX = vfxOf(guns.leftGun);
    guns.rightGunVFX = vfxOf(guns.rightGun);
    guns.centralGunVFX = vfxOf(guns.centralGun);
}

void PlayerShooting::Update() {
    if (!shootingIsActive || !LC || !LC->GameStarted) return;
    const float now = static_cast<float>(engine::Time::time());
    if (now > nextFire) {
        MakeAShot();
        // Counted from the current time, not from the missed due time, so a long frame gives one
        // shot instead of a burst to catch up. A fireRate of 4 puts the next shot 0.25 s later;
        // the rate must be above zero.
        nextFire = now + 1.0f / fireRate;
    }
}

glm::vec3 PlayerShooting::At(const engine::Ref<engine::Transform>& gun, const engine::Transform& fallback) {
    // A gun that is not set fires from the ship's own position, so the pattern keeps its number of
    // bullets.
    return gun ? gun->position() : fallback.position();
}

void PlayerShooting::Flash(const engine::Ref<engine::ParticleSystem>& vfx) {
    if (vfx) vfx->Play();
}

void PlayerShooting::MakeAShot() {
    const engine::Transform& self = transform();
    switch (weaponPower) {
    case 1:
        CreateLazerShot(projectileObject, At(guns.centralGun, self), 0.0f);
        Flash(guns.centralGunVFX);
        break;
    case 2:
        CreateLazerShot(projectileObject, At(guns.rightGun, self), 0.0f);
        Flash(guns.leftGunVFX);
        CreateLazerShot(projectileObject, At(guns.leftGun, self), 0.0f);
        Flash(guns.rightGunVFX);
        break;
    case 3:
        CreateLazerShot(projectileObject, At(guns.centralGun, self), 0.0f);
        // Positive angles turn left, so the right gun needs a negative one to spread outwards.
        CreateLazerShot(projectileObject, At(guns.rightGun, self), -5.0f);
        Flash(guns.leftGunVFX);
        CreateLazerShot(projectileObject, At(guns.leftGun, self), 5.0f);
        Flash(guns.rightGunVFX);
        break;
    case 4:
        CreateLazerShot(projectileObject, At(guns.centralGun, self), 0.0f);
        CreateLazerShot(projectileObject, At(guns.rightGun, self), -5.0f);
        Flash(guns.leftGunVFX);
        CreateLazerShot(projectileObject, At(guns.leftGun, self), 5.0f);
        Flash(guns.rightGunVFX);
        // The outer pair completes a fan of five bullets at -15, -5, 0, 5 and 15 degrees; both
        // side guns fire twice.
        CreateLazerShot(projectileObject, At(guns.leftGun, self), 15.0f);
        CreateLazerShot(projectileObject, At(guns.rightGun, self), -15.0f);
        break;
    default: break;
    }
}

void PlayerShooting::CreateLazerShot(const engine::PrefabPtr& lazer, glm::vec3 position, float rotation) {
    // Reached once per bullet, so a level 4 shot restarts the sound five times within the same
    // frame. The sound does not depend on the bullet template being set.
    if (audio && audio->isActiveAndEnabled()) audio->Play();
    if (lazer) engine::Instantiate(lazer, nullptr, position, rotation);
}
