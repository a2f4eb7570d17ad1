// TilemapDrawer: finds the active tile map renderers and draws their cells' sprites for Renderer2D.
#pragma once

#include "engine/object/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class RenderContext;
class TilemapRenderer;

/// Tile maps are sorted into the world's draw order like any renderer: each active TilemapRenderer is one world
/// item at its sorting order, created (for ties) when this drawer first saw it. Each cell's sprite is
/// stretched over its cell, edges on whole pixels so neighbouring cells meet without seams.
class TilemapDrawer {
public:
    /// One tile map to draw this frame.
    struct Item {
        int sortingOrder;
        unsigned long long creationIndex;
        std::function<void(RenderContext&)> draw;
    };

    /// The visible tile maps of the running world, in no particular order.
    std::vector<Item> Collect();
    /// Draws every cell of one tile map.
    static void DrawTilemap(const TilemapRenderer& tilemap, RenderContext& context);

private:
    struct Seen {
        Ref<TilemapRenderer> renderer;
        unsigned long long creationIndex;
    };
    std::vector<Seen> m_Seen;
};

} // namespace engine
