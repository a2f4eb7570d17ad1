// An axis-aligned rectangle given by its lower-left corner and size, in world units or screen pixels.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: (x, y) is the lower-left corner (y grows upwards), then width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// The rectangle of a centre and a size.
    static Rect FromCenter(glm::vec2 center, glm::vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    /// Lower-left corner.
    glm::vec2 min() const { return {x, y}; }
    /// Upper-right corner.
    glm::vec2 max() const { return {x + width, y + height}; }
    /// Centre point.
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Width and height.
    glm::vec2 size() const { return {width, height}; }
    /// True when the point lies inside or on the lower/left edges.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// True when the two rectangles share some area.
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    /// Exact equality.
    bool operator==(const Rect& o) const = default;
};

} // namespace engine
