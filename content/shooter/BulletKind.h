// BulletKind: one bullet kind of the designer data (bullets.json).
#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace content {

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

} // namespace content
