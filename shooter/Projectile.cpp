// Projectile: who a bullet hurts.
#include "shooter/Projectile.h"

#include "shooter/Enemy.h"
#include "shooter/Player.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/Collider2D.h"

// Checks the target's tag for the bullet's side and then whether the target is still alive, and
// only then deals damage. Each failed check returns before the removal at the end, so such a
// contact does not use up the bullet.
void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& hit = other.gameObject();
    if (enemyBullet) {
        if (!hit.CompareTag("Player")) return;
        Player* ship = Player::instance.get();
        if (!ship || ship->destroyed()) return;
        ship->GetDamage(damage);
    } else {
        if (!hit.CompareTag("Enemy")) return;
        Enemy* enemy = hit.GetComponent<Enemy>();
        if (!enemy || enemy->destroyed()) return;
        enemy->GetDamage(damage);
    }
    if (destroyedByCollision) engine::Destroy(&gameObject());
}
