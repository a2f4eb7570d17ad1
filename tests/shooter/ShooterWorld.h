// ShooterWorld: a headless level made of the shooter's components and small templates, for the shooter's tests.
#pragma once

#include "shooter/Enemy.h"
#include "shooter/EnemyWaves.h"
#include "shooter/LevelController.h"
#include "shooter/Player.h"
#include "shooter/PlayerMoving.h"
#include "shooter/PlayerShooting.h"
#include "shooter/Projectile.h"

#include "engine/host/TestHost.h"
#include "engine/object/Prefab.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace shooter_test {

/// What a small bullet template does.
struct BulletDef {
    bool enemyBullet = false;
    bool destroyedByCollision = true;
    float speed = 0.0f; ///< along its up axis
    int damage = 1;
};

/// What a small enemy template is.
struct EnemyDef {
    int health = 1;
    int bounty = 10;
    bool boss = false;
    engine::PrefabPtr bullet;
};

/// An enemy definition spelled out.
inline EnemyDef Foe(int health, int bounty = 10, bool boss = false, engine::PrefabPtr bullet = nullptr) {
    return EnemyDef{health, bounty, boss, std::move(bullet)};
}

/// A test host whose build list holds empty scenes under the fixed names ("Home", "ShooterMenu", "level1".."level6",
/// "levelInfinite"), with "level1" loaded. The helpers make the level's pieces in it; the camera sees 20 units high
/// (orthographic size 10) on the host's 1080 x 1920 screen.
class ShooterWorld {
public:
    explicit ShooterWorld(const std::string& scene = "level1");
    ~ShooterWorld();

    engine::TestHost& host() { return *m_host; }

    /// The main camera at the origin.
    void MakeCamera();
    /// A level controller tagged "LevelController" with these waves; it starts in the next frame.
    LevelController* MakeController(int levelNumber, std::vector<EnemyWaves> waves = {}, bool bossLevel = false);
    /// The ship at the point, with movement, guns (central, left, right) and a shot sound, firing `bullet`.
    Player* MakeShip(glm::vec2 at = {0.0f, -6.0f}, const engine::PrefabPtr& bullet = nullptr);
    /// An enemy standing at the point (no path).
    Enemy* MakeEnemy(glm::vec2 at, const EnemyDef& def = {});

    /// Templates.
    static engine::PrefabPtr Bullet(const BulletDef& def);
    static engine::PrefabPtr EnemyTemplate(const EnemyDef& def);
    /// A wave of `count` enemies of the template along the points.
    static engine::PrefabPtr WaveTemplate(const engine::PrefabPtr& enemy, std::vector<glm::vec2> path, int count = 1,
                                          float speed = 20.0f, bool loop = false);
    /// A wave that spawns nothing for a while (its enemy never leaves the top): a marker of a release.
    static engine::PrefabPtr MarkerWave(const std::string& name);

    /// Number of live objects whose name starts with the text.
    static int CountNamed(const std::string& prefix);

private:
    std::unique_ptr<engine::TestHost> m_host;
};

} // namespace shooter_test
