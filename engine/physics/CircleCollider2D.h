// CircleCollider2D: a circle collider.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle of `radius` around the object's origin plus `offset`; the larger axis of the scale scales it.
class CircleCollider2D : public Collider2D {
public:
    /// Radius in the object's local units (0.5 for a new collider).
    float radius() const { return m_radius; }
    /// Sets the radius; a non-positive one is logged and replaced by its magnitude (or the smallest radius).
    void SetRadius(float radius);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
