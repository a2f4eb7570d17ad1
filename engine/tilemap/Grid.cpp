// Grid: conversions between cells and local or world positions.
#include "engine/tilemap/Grid.h"

#include "engine/object/Transform.h"

#include <cmath>

namespace engine {
namespace {

// Converts by scaling each axis with the cell size; the world versions wrap the local ones in the
// object's transform.
constexpr float kEdgeTolerance = 1e-4f;

int ToCell(float v, float size) {
    // A flat axis cannot be divided by, so every position on it is cell 0.
    if (size == 0.0f) return 0;
    // Floor sends -0.5 to cell -1, where a plain cast would give 0; the tolerance lifts 2.99995 to
    // cell 3.
    return static_cast<int>(std::floor(v / size + kEdgeTolerance));
}

} // namespace

glm::vec3 Grid::CellToLocal(glm::ivec3 cell, glm::vec3 cellSize) { return glm::vec3(cell) * cellSize; }

glm::ivec3 Grid::LocalToCell(glm::vec3 local, glm::vec3 cellSize) {
    return {ToCell(local.x, cellSize.x), ToCell(local.y, cellSize.y), ToCell(local.z, cellSize.z)};
}

glm::vec3 Grid::CellToLocal(glm::ivec3 cell) const { return CellToLocal(cell, m_cellSize); }

glm::ivec3 Grid::LocalToCell(glm::vec3 local) const { return LocalToCell(local, m_cellSize); }

glm::vec3 Grid::CellToWorld(glm::ivec3 cell) const { return transform().TransformPoint(CellToLocal(cell)); }

glm::ivec3 Grid::WorldToCell(glm::vec3 world) const { return LocalToCell(transform().InverseTransformPoint(world)); }

} // namespace engine
