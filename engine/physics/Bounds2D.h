// Bounds2D: an axis-aligned box in world space, as colliders report their extent.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned box given by its centre and size.
struct Bounds2D {
    glm::vec2 center{0.0f};
    glm::vec2 size{0.0f};

    /// The box spanning two corners.
    static Bounds2D FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
    /// Lowest corner.
    glm::vec2 min() const { return center - size * 0.5f; }
    /// Highest corner.
    glm::vec2 max() const { return center + size * 0.5f; }
    /// Half the size.
    glm::vec2 extents() const { return size * 0.5f; }
    /// True when the point lies inside or on the edge.
    bool Contains(glm::vec2 p) const {
        glm::vec2 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y;
    }
    /// Grows the box to hold another one.
    void Encapsulate(const Bounds2D& o) { *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }
};

} // namespace engine
