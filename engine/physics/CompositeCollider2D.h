// CompositeCollider2D: one collider merged from the solid cells of tile map colliders on its object.
#pragma once

#include "engine/physics/CellRectMerger.h"
#include "engine/physics/Collider2D.h"

#include <cstdint>

namespace engine {

/// Merges the solid cells of the object's TilemapCollider2Ds marked usedByComposite, and any cells given with
/// SetCells, into as few rectangles as CellRectMerger finds, one fixture each. It needs a Rigidbody2D and adds one
/// (dynamic, as a new body is) to its object when it wakes without one. Cells changed on the map are merged again
/// at the next physics step.
class CompositeCollider2D : public Collider2D {
public:
    /// Solid cells given directly, in the object's local space, each `cellSize` large with cell (0, 0) at the
    /// origin (for maps made in code); merged with the tile maps' cells.
    void SetCells(std::vector<glm::ivec2> cells, glm::vec2 cellSize = glm::vec2(1.0f));
    /// The rectangles of the last merge, per source (the given cells first, then each tile map).
    const std::vector<CellRect>& rectangles() const { return m_rects; }
    /// Merges again now.
    void GenerateGeometry() { RefreshShapes(); }

    void Awake() override;

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
    void PollSource() override;

private:
    std::uint64_t SourceStamp() const;

    std::vector<glm::ivec2> m_cells;
    glm::vec2 m_cellSize{1.0f};
    mutable std::vector<CellRect> m_rects;
    mutable std::uint64_t m_builtStamp = 0;
};

} // namespace engine
