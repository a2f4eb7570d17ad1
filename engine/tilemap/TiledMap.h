// A Tiled map as the engine reads it: size, tile size, tile layers and tilesets.
#pragma once

#include "engine/tilemap/TiledLayer.h"
#include "engine/tilemap/TiledProperty.h"
#include "engine/tilemap/TiledTileset.h"

#include <string>
#include <vector>

namespace engine {

/// A finite orthogonal Tiled map. Gids of every layer are known to fall inside one of the tilesets.
class TiledMap {
public:
    std::string path;         ///< the file it was read from
    int width = 0;            ///< cells across
    int height = 0;           ///< cells down
    int tileWidth = 0;        ///< pixels
    int tileHeight = 0;       ///< pixels
    std::vector<TiledLayer> layers;       ///< tile layers in drawing order (groups flattened)
    std::vector<TiledTileset> tilesets;   ///< in ascending first gid
    std::vector<TiledProperty> properties;

    /// The tileset a gid belongs to, or nullptr for 0 or a gid outside every tileset.
    const TiledTileset* FindTileset(uint32_t gid) const;
    /// The tile entry of a gid (image, class, properties), or nullptr when that tile carries none.
    const TiledTile* FindTile(uint32_t gid) const;
    /// The tile layer of that name, or nullptr.
    const TiledLayer* FindLayer(const std::string& name) const;
};

} // namespace engine
