// Drawing the cells of tile maps through the render context.
#include "engine/render/TilemapDrawer.h"

#include "engine/object/Objects.h"
#include "engine/render/detail/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprites.h"
#include "engine/tilemap/TilemapRenderer.h"

#include <cmath>

namespace engine {

// Turns visible tile maps into sortable items whose callbacks later walk the cells and draw their
// sprites. The list of seen renderers carries creation indices from one Collect to the next, which
// keeps ties stable. Callbacks hold a plain pointer, so items must be used while their renderers
// exist.
std::vector<TilemapDrawer::Item> TilemapDrawer::Collect() {
    std::erase_if(m_Seen, [](const Seen& s) { return !s.renderer; });
    std::vector<Item> items;
    if (!World::Exists()) return items;
    for (TilemapRenderer* r : FindObjectsOfType<TilemapRenderer>()) {
        if (!r->IsVisible()) continue;
        unsigned long long index = 0;
        for (const Seen& s : m_Seen)
            if (s.renderer.get() == r) index = s.creationIndex;
        // Zero marks a renderer with no entry yet; it takes an index once and keeps it on later
        // calls.
        if (index == 0) {
            index = Renderer2D::NextCreationIndex();
            m_Seen.push_back({Ref<TilemapRenderer>(r), index});
        }
        items.push_back({r->sortingOrder, index, [r](RenderContext& ctx) { DrawTilemap(*r, ctx); }});
    }
    return items;
}

void TilemapDrawer::DrawTilemap(const TilemapRenderer& tilemap, RenderContext& context) {
    tilemap.ForEachTileDraw([&](const TilemapRenderer::TileDraw& cell) {
        std::shared_ptr<Sprite> sprite = Sprites::Get(cell.sprite);
        if (!sprite) return;
        const glm::vec2 center{cell.center.x, cell.center.y};
        // Whole turns reduce to 0, so a cell at 360 degrees takes the unturned path.
        const float turn = std::fmod(cell.rotation, 360.0f);
        if (std::abs(turn) < 0.01f) {
            context.DrawSprite(*sprite, Rect::FromCenter(center, cell.size), cell.color);
            return;
        }
        // A turned cell (rule tiles turn corner pieces): the sprite scaled to the cell, turned about its centre.
        const glm::vec2 native = sprite->worldSize();
        // A sprite 2 by 0.5 units in a 1 by 1 cell gets scale 0.5 by 2.
        const glm::vec2 scale{cell.size.x / native.x, cell.size.y / native.y};
        context.DrawSprite(*sprite, center, cell.rotation, scale, cell.color);
    });
}

} // namespace engine
