// ShooterPrefabs: the templates of the ship, the bullets, the power-up, the planets and the starfield tiles.
#pragma once

#include "content/shooter/ShooterData.h"

#include "engine/object/Prefab.h"

#include <vector>

namespace content {

/// Templates of the shooter's pieces other than enemies and waves (see EnemyPrefabs).
class ShooterPrefabs {
public:
    /// Name of the ship's object in every level scene (tag "Player").
    static constexpr const char* SHIP = "Ship";
    /// Height of one starfield tile in world units (the view is 20 high).
    static constexpr float TILE_HEIGHT = 20.0f;

    /// The ship with its guns, flashes, shot sound and skin changer, firing the given bullet.
    static engine::PrefabPtr Ship(const engine::PrefabPtr& bullet);
    /// A bullet of that kind: tag "Projectile", flying along its up axis.
    static engine::PrefabPtr Bullet(const std::string& name, const BulletKind& kind);
    /// The weapon power-up, drifting down.
    static engine::PrefabPtr PowerUp();
    /// The background planets, each with a straight mover, placed above the view.
    static std::vector<engine::PrefabPtr> Planets();
};

} // namespace content
