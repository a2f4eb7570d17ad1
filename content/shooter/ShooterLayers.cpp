// ShooterLayers: naming the layers and the contact matrix.
#include "content/shooter/ShooterLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

#include <utility>

namespace content {

void ShooterLayers::Register() {
    // Names are the run's; the contact matrix belongs to the running world, so it is set for every level scene.
    engine::LayerMask::SetLayerName(SHIP, "Ship");
    engine::LayerMask::SetLayerName(ENEMY, "Enemy");
    engine::LayerMask::SetLayerName(SHIP_BULLET, "ShipBullet");
    engine::LayerMask::SetLayerName(ENEMY_BULLET, "EnemyBullet");
    engine::LayerMask::SetLayerName(BONUS, "Bonus");
    engine::LayerMask::SetLayerName(PLAY_AREA, "PlayArea");
    const std::pair<int, int> touching[] = {{SHIP, ENEMY},           {SHIP, ENEMY_BULLET},       {SHIP, BONUS},
                                            {ENEMY, SHIP_BULLET},    {PLAY_AREA, SHIP_BULLET},   {PLAY_AREA, ENEMY_BULLET},
                                            {PLAY_AREA, BONUS}};
    for (int a = SHIP; a <= PLAY_AREA; ++a)
        for (int b = a; b <= PLAY_AREA; ++b) {
            bool touches = false;
            for (const auto& [x, y] : touching) touches = touches || (x == a && y == b) || (x == b && y == a);
            engine::Physics2D::IgnoreLayerCollision(a, b, !touches);
        }
}

} // namespace content
