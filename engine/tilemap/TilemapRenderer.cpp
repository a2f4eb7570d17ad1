// TilemapRenderer: the world placement of each tile sprite.
#include "engine/tilemap/TilemapRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/tilemap/Tilemap.h"

#include <cmath>

namespace engine {

// Combines the tilemap's cells with the object's world transform and hands the drawing code one
// placement per sprite, reading the map afresh on each call.
Tilemap* TilemapRenderer::tilemap() const { return GetComponent<Tilemap>(); }

bool TilemapRenderer::IsVisible() const { return isActiveAndEnabled() && tilemap() != nullptr; }

void TilemapRenderer::ForEachTileDraw(const std::function<void(const TileDraw&)>& fn) const {
    const Tilemap* map = tilemap();
    if (map == nullptr) return;
    const glm::vec3 scale = transform().lossyScale();
    const glm::vec3 cell = map->cellSize();
    // Absolute values keep sizes positive under mirroring: a 1 x 1 cell at scale (-2, 3) draws 2 x
    // 3.
    const glm::vec2 size(std::abs(cell.x * scale.x), std::abs(cell.y * scale.y));
    const float turn = transform().rotation();
    const Color tint = map->color();
    map->ForEachCell([&](const TilemapCell& c) {
        if (c.data.sprite.empty()) return;
        // The sprite is passed by reference into the cell's record.
        fn(TileDraw{map->GetCellCenterWorld(c.cell), size, turn + c.data.rotation, c.data.sprite, c.color * tint});
    });
}

} // namespace engine
