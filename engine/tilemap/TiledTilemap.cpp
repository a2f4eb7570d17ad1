// TiledTilemap: Tiled layer cells to tile assets in a Tilemap.
#include "engine/tilemap/TiledTilemap.h"

#include "engine/base/Log.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/Tilemap.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {

// Turns the occupied cells of a Tiled layer into one batch of tile assets for the tilemap. Each
// gid is resolved once, from its tile's property to an asset, and later cells share that asset.
// The tilemap is touched only after every cell has resolved, so a refusal leaves it as it was.
bool TiledTilemap::Paint(const TiledMap& map, const TiledLayer& layer, Tilemap& tilemap, const std::string& property) {
    std::map<uint32_t, std::shared_ptr<TileBase>> byGid;
    std::vector<std::pair<glm::ivec3, std::shared_ptr<TileBase>>> cells;
    for (const TiledCell& c : layer.OccupiedCells()) {
        auto known = byGid.find(c.gid);
        if (known == byGid.end()) {
            const TiledTile* tile = map.FindTile(c.gid);
            const TiledProperty* name = tile ? tile->FindProperty(property) : nullptr;
            std::shared_ptr<TileBase> asset = name ? TileAssets::Load(name->value) : nullptr;
            if (!asset) {
                Log::Errorf("Tiled map {}: gid {} at cell ({}, {}) of layer '{}' {}", map.path, c.gid, c.cell.x, c.cell.y,
                            layer.name,
                            name ? "names tile asset \"" + name->value + "\", which cannot be loaded"
                                 : "has no \"" + property + "\" property naming its tile asset");
                return false;
            }
            known = byGid.emplace(c.gid, std::move(asset)).first;
        }
        cells.emplace_back(glm::ivec3(c.cell, 0), known->second);
    }
    tilemap.SetTiles(cells);
    // A layer 10 wide and 5 high gives the box at (0, -5, 0) of size (10, 5, 1): row 0 is y -1,
    // row 4 is y -5.
    tilemap.EncloseBounds({{0, -layer.height, 0}, {layer.width, layer.height, 1}});
    return true;
}

} // namespace engine
