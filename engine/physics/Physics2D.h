// Physics2D: the game's entry to 2D physics: gravity, the layer matrix and queries against the colliders.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <glm/vec2.hpp>

#include <limits>

namespace engine {

class Collider2D;

/// Static front of the running world's PhysicsWorld. Queries see every active collider, triggers included, and
/// first move bodies whose transforms changed, so they agree with what game code set in the same step.
class Physics2D {
public:
    /// Gravity in units per second squared ((0, 0) unless set).
    static glm::vec2 gravity();
    /// Sets gravity.
    static void SetGravity(glm::vec2 g);
    /// Lets layers a and b pass through each other (ignore) or collide again; every pair collides by default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// True when contacts between the two layers are ignored.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// The nearest collider on the mask's layers along the ray from `origin` in `direction` (need not be unit
    /// length) within `distance`. A collider containing the origin is hit at distance 0.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = LayerMask::kEverything);
    /// A collider on the mask's layers containing the point, or null.
    static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = LayerMask::kEverything);
    /// A collider on the mask's layers overlapping (or touching) the box of a centre, size and rotation, or null.
    static Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                  int layerMask = LayerMask::kEverything);
    /// Moves bodies and colliders whose transforms changed since the last physics step, now.
    static void SyncTransforms();
};

} // namespace engine
