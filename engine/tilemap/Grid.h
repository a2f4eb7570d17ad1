// Grid: the cell layout shared by the tile maps below it in the hierarchy.
#pragma once

#include "engine/object/Component.h"

#include <glm/vec3.hpp>

namespace engine {

/// The cell size of the tile maps on this object and its children. Cell (x, y, z) covers the local box from
/// (x, y, z) * cellSize to one cell further; its lower-left corner is its position.
class Grid : public Component {
public:
    Grid() { ++s_layoutVersion; }
    ~Grid() override { ++s_layoutVersion; }
    /// Goes up whenever a grid is made or destroyed (tile maps keep the grid they found until it moves).
    static unsigned long long layoutVersion() { return s_layoutVersion; }

    /// World units per cell (z 0: all cells of a layer lie in one plane).
    glm::vec3 cellSize() const { return m_cellSize; }
    /// Sets the cell size; tile maps use it at once.
    void SetCellSize(glm::vec3 size) { m_cellSize = size; }

    /// The lower-left corner of a cell in this object's local space.
    glm::vec3 CellToLocal(glm::ivec3 cell) const;
    /// The cell holding a local point.
    glm::ivec3 LocalToCell(glm::vec3 local) const;
    /// The lower-left corner of a cell in world space.
    glm::vec3 CellToWorld(glm::ivec3 cell) const;
    /// The cell holding a world point.
    glm::ivec3 WorldToCell(glm::vec3 world) const;

    /// CellToLocal for any cell size.
    static glm::vec3 CellToLocal(glm::ivec3 cell, glm::vec3 cellSize);
    /// LocalToCell for any cell size. Points within a ten-thousandth of a cell below an edge count as on it,
    /// so a corner computed through transforms maps back to its own cell despite float rounding.
    static glm::ivec3 LocalToCell(glm::vec3 local, glm::vec3 cellSize);

private:
    static inline unsigned long long s_layoutVersion = 0;
    glm::vec3 m_cellSize{1.0f, 1.0f, 0.0f};
};

} // namespace engine
