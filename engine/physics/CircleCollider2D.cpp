// CircleCollider2D: its one circle.
#include "engine/physics/CircleCollider2D.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

#include <cmath>

namespace engine {

// Holds one circle and hands it to Collider2D as a single shape. SetRadius replaces a radius that
// is not positive, NaN included, before the base refreshes its fixtures: -2 becomes 2 and 0
// becomes 0.01.
void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0.0f)) {
        float fixed = std::isnan(radius) ? 0.01f : std::fmax(std::fabs(radius), 0.01f);
        Log::Errorf("CircleCollider2D on \"{}\" was given radius {}; it uses {}.", gameObject().name, radius, fixed);
        radius = fixed;
    }
    m_radius = radius;
    RefreshShapes();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    out.push_back(ColliderShape::Circle(offset(), m_radius));
}

} // namespace engine
