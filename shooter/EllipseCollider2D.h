// EllipseCollider2D: a polygon collider shaped as an ellipse, for round enemies.
#pragma once

#include "engine/physics/PolygonCollider2D.h"

#include <glm/vec2.hpp>

#include <vector>

/// A polygon collider whose outline is an ellipse of the given radii, made of `segments` corners.
class EllipseCollider2D : public engine::PolygonCollider2D {
public:
    /// Sets the radii (world units of the object) and the number of corners (at least 3; up to 8 stay one convex
    /// piece), and rebuilds the outline.
    void SetEllipse(glm::vec2 radii, int segments = 8);
    /// The outline of an ellipse of those radii around the origin, counter-clockwise from +x.
    static std::vector<glm::vec2> Outline(glm::vec2 radii, int segments);
};
