// Player: the ship's life: any damage destroys it, once, and the level is lost a second later.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

class LevelController;

/// On the ship (tag "Player"). Takes `instance` when created and none is set.
class Player : public engine::Behaviour {
public:
    /// The ship of the running level; empty once it is gone.
    static engine::Ref<Player> instance;
    /// Seconds between the ship's destruction and the defeat.
    static constexpr float DEFEAT_DELAY = 1.0f;

    engine::PrefabPtr destructionFX;   ///< explosion shown where the ship dies
    engine::Ref<LevelController> LC;   ///< found by its tag when the ship is created

    /// Takes `instance` and finds the level controller.
    void Awake() override;
    /// Any damage destroys the ship; the amount does not matter. A destroyed ship, or one whose level has
    /// already ended, takes no more damage.
    void GetDamage(int damage);
    /// Explosion, then defeat one second later.
    void Destruction();
    /// True once the ship was destroyed (it stays in the scene, hidden, until the defeat).
    bool destroyed() const { return isDestroyed; }
    /// Forgets `instance` when it is this ship.
    void OnDestroy() override;

private:
    engine::Routine DestructionRoutine();
    bool isDestroyed = false;
};
