// Player: taking damage and the defeat that follows.
#include "shooter/Player.h"

#include "shooter/LevelController.h"
#include "shooter/PlayerMoving.h"
#include "shooter/PlayerShooting.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Renderer.h"

// Turns the first accepted hit into a lost level. GetDamage filters the hits and passes on to
// Destruction, which marks the ship, shows the explosion, switches the ship's parts off and
// informs the controller. The routine it starts then waits, removes the ship and calls GameOver.
engine::Ref<Player> Player::instance;

void Player::Awake() {
    if (!instance) instance = this;
    if (engine::GameObject* go = engine::FindWithTag(LevelController::TAG)) LC = go->GetComponent<LevelController>();
}

void Player::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void Player::GetDamage(int damage) {
    (void)damage; // the ship dies from any damage
    if (isDestroyed) return;
    if (LC && LC->levelEnded()) return;
    Destruction();
}

void Player::Destruction() {
    if (isDestroyed) return;
    // Set before the other steps, so a further hit or a direct call during the delay cannot start
    // a second explosion and a second defeat.
    isDestroyed = true;
    if (destructionFX) engine::Instantiate(destructionFX, nullptr, transform().position(), 0.0f);
    // The wreck neither steers nor fires nor shows while the explosion plays.
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
    if (auto* moving = GetComponent<PlayerMoving>()) moving->controlIsActive = false;
    if (auto* shooting = GetComponent<PlayerShooting>()) shooting->shootingIsActive = false;
    if (LC) LC->ShipDestroyed();
    StartRoutine(DestructionRoutine());
}

engine::Routine Player::DestructionRoutine() {
    co_await engine::WaitSeconds{DEFEAT_DELAY};
    // Held in the routine's own local, so the GameOver call does not read a member of the ship
    // after its destruction was requested.
    engine::Ref<LevelController> controller = LC;
    engine::Destroy(&gameObject());
    if (controller) controller->GameOver();
}
