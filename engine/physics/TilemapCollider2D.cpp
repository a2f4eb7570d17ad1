// TilemapCollider2D: reading solid cells from the tile map and following its changes.
#include "engine/physics/TilemapCollider2D.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

// Turns the solid cells of the object's Tilemap into one box per cell and rebuilds them when the
// map's version moves on. BuildShapes records the version it read; PollSource, which PhysicsWorld
// calls at the start of a fixed step, compares it with the map's present one. Without a map there
// are no shapes, and the error is logged once.
const Tilemap* TilemapCollider2D::tilemap() const {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map && !m_reportedMissing) {
        m_reportedMissing = true;
        Log::Errorf("TilemapCollider2D on \"{}\" has no Tilemap on its object; it has no shape.", gameObject().name);
    }
    return map;
}

std::vector<glm::ivec2> TilemapCollider2D::SolidCells() const {
    std::vector<glm::ivec2> cells;
    if (const Tilemap* map = tilemap())
        map->ForEachCell([&](const TilemapCell& c) {
            if (c.data.colliderType != TileColliderType::None) cells.emplace_back(c.cell.x, c.cell.y);
        });
    return cells;
}

void TilemapCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    const Tilemap* map = tilemap();
    if (!map) return;
    m_builtVersion = map->version();
    for (glm::ivec2 c : SolidCells()) {
        glm::vec2 lo(map->CellToLocal({c.x, c.y, 0}));
        // The far corner is the near corner of the diagonal neighbour: cell (2, 3) spans from the
        // local point of (2, 3) to that of (3, 4).
        glm::vec2 hi(map->CellToLocal({c.x + 1, c.y + 1, 0}));
        out.push_back(ColliderShape::Box((lo + hi) * 0.5f + offset(), hi - lo));
    }
}

void TilemapCollider2D::PollSource() {
    if (usedByComposite()) return; // the composite follows the map itself
    const Tilemap* map = GetComponent<Tilemap>();
    if (map && map->version() != m_builtVersion) RefreshShapes();
}

} // namespace engine
