// CellBounds: a box of tile map cells, min corner inclusive and max corner exclusive.
#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

/// A box of cells from `position` (inclusive) spanning `size` cells on each axis.
struct CellBounds {
    glm::ivec3 position{0};
    glm::ivec3 size{0};

    /// The first cell past the box on each axis.
    glm::ivec3 max() const { return position + size; }
    /// True when the box holds no cell.
    bool empty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }
    /// True when the cell lies inside the box.
    bool Contains(glm::ivec3 c) const {
        const glm::ivec3 m = max();
        return c.x >= position.x && c.y >= position.y && c.z >= position.z && c.x < m.x && c.y < m.y && c.z < m.z;
    }
    /// Grows the box to hold the cell.
    void Encapsulate(glm::ivec3 c) {
        if (empty()) {
            position = c;
            size = glm::ivec3(1);
            return;
        }
        const glm::ivec3 lo = glm::min(position, c);
        const glm::ivec3 hi = glm::max(max(), c + glm::ivec3(1));
        position = lo;
        size = hi - lo;
    }
    /// Every cell of the box, row by row from the lowest y upwards and within a row from the lowest x.
    std::vector<glm::ivec3> AllPositionsWithin() const {
        std::vector<glm::ivec3> out;
        if (empty()) return out;
        const glm::ivec3 m = max();
        for (int z = position.z; z < m.z; ++z)
            for (int y = position.y; y < m.y; ++y)
                for (int x = position.x; x < m.x; ++x) out.push_back({x, y, z});
        return out;
    }
    /// Same position and size.
    bool operator==(const CellBounds&) const = default;
};

} // namespace engine
