// Gid and layer lookup within a Tiled map.
#include "engine/tilemap/TiledMap.h"

namespace engine {

const TiledTileset* TiledMap::FindTileset(uint32_t gid) const {
    // The owner of a gid is the tileset with the largest first gid not above it.
    const TiledTileset* owner = nullptr;
    for (const TiledTileset& t : tilesets)
        if (t.firstGid <= gid && (owner == nullptr || t.firstGid > owner->firstGid)) owner = &t;
    if (gid == 0 || owner == nullptr || !owner->Contains(gid - owner->firstGid)) return nullptr;
    return owner;
}

const TiledTile* TiledMap::FindTile(uint32_t gid) const {
    const TiledTileset* set = FindTileset(gid);
    return set != nullptr ? set->FindTile(gid - set->firstGid) : nullptr;
}

const TiledLayer* TiledMap::FindLayer(const std::string& name) const {
    for (const TiledLayer& l : layers)
        if (l.name == name) return &l;
    return nullptr;
}

} // namespace engine
