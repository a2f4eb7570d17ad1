// Tile lookup within a Tiled tileset.
#include "engine/tilemap/TiledTileset.h"

#include <algorithm>

namespace engine {

bool TiledTileset::Contains(uint32_t localId) const {
    // Image collections may keep ids past the count after tiles were removed in the editor.
    return localId < tileCount || FindTile(localId) != nullptr;
}

const TiledTile* TiledTileset::FindTile(uint32_t localId) const {
    auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                               [](const TiledTile& t, uint32_t id) { return t.id < id; });
    return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

} // namespace engine
