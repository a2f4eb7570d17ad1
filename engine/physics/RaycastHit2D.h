// RaycastHit2D: what a physics ray cast found.
#pragma once

#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

#include <glm/vec2.hpp>

namespace engine {

/// The nearest hit of a ray cast. It reads false when nothing was hit (or the collider is gone since).
struct RaycastHit2D {
    Ref<Collider2D> collider; ///< the collider hit
    glm::vec2 point{0.0f};    ///< where the ray met it (the origin when the origin lies inside it)
    glm::vec2 normal{0.0f};   ///< surface normal there (against the ray when the origin lies inside)
    float distance = 0.0f;    ///< from the origin to the point
    float fraction = 0.0f;    ///< distance divided by the length of the cast

    /// True when something was hit.
    explicit operator bool() const { return static_cast<bool>(collider); }
};

} // namespace engine
