// ColliderShape: one convex piece of a collider in the collider's own space, before scaling and placing.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// A convex polygon of at most eight corners, or a circle, that a collider turns into one Box2D fixture.
struct ColliderShape {
    enum class Kind { Polygon, Circle };

    Kind kind = Kind::Polygon;
    std::vector<glm::vec2> points; ///< polygon corners (any winding)
    glm::vec2 center{0.0f};        ///< circle centre
    float radius = 0.0f;           ///< circle radius

    /// An axis-aligned box of a centre and a size.
    static ColliderShape Box(glm::vec2 c, glm::vec2 size) {
        glm::vec2 h = size * 0.5f;
        return {Kind::Polygon, {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}}};
    }
    /// A circle.
    static ColliderShape Circle(glm::vec2 c, float r) { return {Kind::Circle, {}, c, r}; }
};

} // namespace engine
