// PolygonCollider2D: a collider of one outline, convex or not.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A polygon given by its outline in the object's local space (shifted by `offset`). Outlines with more than
/// eight corners or concave ones are cut into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    /// The outline (a unit square around the origin for a new collider).
    const std::vector<glm::vec2>& points() const { return m_points; }
    /// Replaces the outline; one that cannot be cut into pieces is logged and leaves the collider without shape.
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<glm::vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<std::vector<glm::vec2>> m_pieces{m_points};
};

} // namespace engine
