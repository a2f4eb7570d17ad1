// BoxCollider2D: a rectangle collider.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle of `size` centred on the object's origin plus `offset`, turned and scaled with the object.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in the object's local units (1 x 1 for a new collider).
    glm::vec2 size() const { return m_size; }
    /// Resizes the box; a non-positive side is logged and replaced by its magnitude (or the smallest size).
    void SetSize(glm::vec2 size);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    glm::vec2 m_size{1.0f};
};

} // namespace engine
