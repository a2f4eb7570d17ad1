// Bonus: collecting the power-up.
#include "shooter/Bonus.h"

#include "shooter/PlayerShooting.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/Collider2D.h"

void Bonus::OnTriggerEnter2D(engine::Collider2D& other) {
    if (collected || !other.gameObject().CompareTag("Player")) return;
    collected = true; // the ship's colliders may all report it in one step
    if (PlayerShooting* shooting = PlayerShooting::instance.get()) {
        if (shooting->weaponPower < shooting->maxweaponPower) ++shooting->weaponPower;
        if (collectSound && shooting->audio && shooting->audio->isActiveAndEnabled())
            shooting->audio->PlayOneShot(collectSound);
    }
    engine::Destroy(&gameObject());
}
