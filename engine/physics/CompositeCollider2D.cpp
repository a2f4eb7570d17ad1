// CompositeCollider2D: gathering cells, merging them and following the tile maps.
#include "engine/physics/CompositeCollider2D.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

// Builds one collider from grid cells: those handed to SetCells and those of the tile map
// colliders on the same object. Each source is merged into rectangles, and each rectangle becomes
// one box. BuildShapes records a stamp of the tile map sources, and PollSource compares it with a
// fresh one to decide on a rebuild.
void CompositeCollider2D::Awake() {
    if (!GetComponent<Rigidbody2D>()) gameObject().AddComponent<Rigidbody2D>();
}

void CompositeCollider2D::SetCells(std::vector<glm::ivec2> cells, glm::vec2 cellSize) {
    // Negated tests refuse NaN as well as zero and negative sizes. The new cells are still taken,
    // laid out with the old size.
    if (!(cellSize.x > 0.0f) || !(cellSize.y > 0.0f)) {
        Log::Errorf("CompositeCollider2D on \"{}\" was given cell size {} x {}; it keeps {} x {}.", gameObject().name,
                    cellSize.x, cellSize.y, m_cellSize.x, m_cellSize.y);
    } else {
        m_cellSize = cellSize;
    }
    m_cells = std::move(cells);
    RefreshShapes();
}

std::uint64_t CompositeCollider2D::SourceStamp() const {
    // Changes whenever a source map changes, or a tile map collider joins, leaves or is switched.
    std::uint64_t stamp = 1469598103934665603ull;
    for (const TilemapCollider2D* tc : gameObject().GetComponents<TilemapCollider2D>()) {
        const Tilemap* map = tc->GetComponent<Tilemap>();
        // The + 1 keeps a participating map at version 0 apart from a collider that is left out,
        // which counts as 0.
        std::uint64_t v = (tc->usedByComposite() && tc->enabled() && map) ? map->version() + 1 : 0;
        stamp = (stamp ^ v) * 1099511628211ull;
        stamp = (stamp ^ reinterpret_cast<std::uintptr_t>(tc)) * 1099511628211ull;
    }
    return stamp;
}

void CompositeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    m_rects.clear();
    m_builtStamp = SourceStamp();
    auto add = [&](const std::vector<CellRect>& rects, auto corner) {
        for (const CellRect& r : rects) {
            // hi is the corner one past the last cell: with 0.5 x 0.5 cells, a 3 x 1 rectangle at
            // (2, 0) spans (1, 0) to (2.5, 0.5), a 1.5 x 0.5 box centred on (1.75, 0.25) before
            // the offset.
            glm::vec2 lo = corner(r.x, r.y), hi = corner(r.x + r.width, r.y + r.height);
            out.push_back(ColliderShape::Box((lo + hi) * 0.5f + offset(), hi - lo));
        }
        m_rects.insert(m_rects.end(), rects.begin(), rects.end());
    };
    add(CellRectMerger::Merge(m_cells), [&](int x, int y) { return glm::vec2(x, y) * m_cellSize; });
    for (const TilemapCollider2D* tc : gameObject().GetComponents<TilemapCollider2D>()) {
        const Tilemap* map = tc->GetComponent<Tilemap>();
        if (!tc->usedByComposite() || !tc->enabled() || !map) continue;
        glm::vec2 shift = tc->offset();
        add(CellRectMerger::Merge(tc->SolidCells()),
            [&](int x, int y) { return glm::vec2(map->CellToLocal({x, y, 0})) + shift; });
    }
}

void CompositeCollider2D::PollSource() {
    if (SourceStamp() != m_builtStamp) RefreshShapes();
}

} // namespace engine
