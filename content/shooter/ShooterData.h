// ShooterData: the shooter's designer data (enemies, bullets, waves, levels) read from assets/shooter/data.
#pragma once

#include "shooter/Shooting.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace content {

/// One enemy kind of enemies.json.
struct EnemyKind {
    std::string sprite;
    glm::vec2 size{1.0f};
    glm::vec2 collider{0.5f};   ///< radii of the ellipse collider
    int health = 1;
    int bounty = 10;
    bool boss = false;
    std::string bullet;         ///< a name of bullets.json
    std::string explosion = "small"; ///< "small", "big" or "huge"
};

/// One bullet kind of bullets.json.
struct BulletKind {
    std::string sprite;
    glm::vec2 size{0.3f};
    glm::vec2 collider{0.3f};   ///< box size
    float speed = 10.0f;        ///< along the bullet's up axis; negative flies down
    int damage = 1;
    bool enemyBullet = false;
    bool destroyedByCollision = true;
};

/// One wave template of waves.json.
struct WaveTemplate {
    std::string enemy;
    int count = 1;
    float speed = 20.0f;
    float timeBetween = 0.5f;
    bool rotationByPath = false;
    bool loop = false;
    Shooting shooting;
    std::vector<glm::vec2> path;
};

/// One level file of data/levels.
struct LevelData {
    int levelNumber = 1;
    std::string difficulty = "EASY";
    int coins = 0;
    int gems = 0;
    bool bossLevel = false;
    float timeForNewPowerup = 12.0f;
    float timeBetweenPlanets = 22.0f;
    float planetsSpeed = -1.2f;
    std::vector<std::pair<float, std::string>> waves; ///< start time and wave name, in order
    std::vector<std::string> pool;                    ///< wave names the map levels draw from
};

/// Reads the data files. A file that is missing or broken, or an entry with a bad field, is logged (file and
/// reason) and left out; readers get what could be read.
class ShooterData {
public:
    /// The folder of the data files, below the asset folder.
    static std::string Folder();
    /// enemies.json.
    static std::map<std::string, EnemyKind> Enemies();
    /// bullets.json.
    static std::map<std::string, BulletKind> Bullets();
    /// waves.json (entries starting with '_' are notes).
    static std::map<std::string, WaveTemplate> Waves();
    /// levels/NAME.json; false (and a log line) when it cannot be read.
    static bool Level(const std::string& name, LevelData& out);
};

} // namespace content
