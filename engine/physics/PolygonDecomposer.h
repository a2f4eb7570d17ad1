// PolygonDecomposer: splits a simple polygon into convex pieces Box2D can hold.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

/// Box2D polygons are convex with at most eight corners. A convex outline is cut into fans of that size; a
/// concave one is cut into triangles by ear clipping.
class PolygonDecomposer {
public:
    /// Convex pieces covering the outline (either winding); false with a reason when it has fewer than three
    /// distinct corners, no area, or crosses itself so that no ear can be cut.
    static bool Decompose(const std::vector<glm::vec2>& outline, std::vector<std::vector<glm::vec2>>& pieces,
                          std::string& reason);
};

} // namespace engine
