// EnemyKind: one enemy kind of the designer data (enemies.json).
#pragma once

#include <glm/vec2.hpp>

#include <string>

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

} // namespace content
