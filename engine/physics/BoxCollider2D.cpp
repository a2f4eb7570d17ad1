// BoxCollider2D: its one box.
#include "engine/physics/BoxCollider2D.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

#include <cmath>

namespace engine {
namespace {
// Holds one rectangle and hands it to Collider2D as a single shape. SetSize makes sure that both
// sides are positive, with this value as the least a replaced side can be, and then has the base
// refresh its fixtures.
constexpr float kSmallest = 0.01f;
} // namespace

void BoxCollider2D::SetSize(glm::vec2 size) {
    // Negated so that NaN is caught too, as it fails every comparison. A size of -2 x 0 becomes 2
    // x 0.01.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        glm::vec2 fixed{std::isnan(size.x) ? kSmallest : std::fmax(std::fabs(size.x), kSmallest),
                        std::isnan(size.y) ? kSmallest : std::fmax(std::fabs(size.y), kSmallest)};
        Log::Errorf("BoxCollider2D on \"{}\" was given size {} x {}; it uses {} x {}.", gameObject().name, size.x,
                    size.y, fixed.x, fixed.y);
        size = fixed;
    }
    m_size = size;
    RefreshShapes();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    out.push_back(ColliderShape::Box(offset(), m_size));
}

} // namespace engine
