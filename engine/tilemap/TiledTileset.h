// A Tiled tileset as the map loader reads it: first gid, name, count and the tiles that carry data.
#pragma once

#include "engine/tilemap/TiledProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A tile of a tileset that has an image of its own, a class or properties.
struct TiledTile {
    uint32_t id = 0;          ///< local id within the tileset
    std::string image;        ///< image path as written in the file (empty for tiles cut from one sheet)
    std::string className;    ///< Tiled's "class" (called "type" up to Tiled 1.8)
    std::vector<TiledProperty> properties;

    /// The property of that name, or nullptr.
    const TiledProperty* FindProperty(const std::string& name) const { return FindTiledProperty(properties, name); }
};

/// A tileset, embedded in a map or read from an external .tsj file.
class TiledTileset {
public:
    uint32_t firstGid = 0;    ///< gid of the tileset's local tile 0 in the map that uses it
    std::string name;
    std::string source;       ///< path of the external .tsj as resolved from the map; empty when embedded
    uint32_t tileCount = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::string image;        ///< sheet image as written in the file; empty for an image collection
    std::vector<TiledTile> tiles;     ///< in id order
    std::vector<TiledProperty> properties;

    /// True when the local id names a tile of this set (within the count, or listed in an image collection).
    bool Contains(uint32_t localId) const;
    /// The listed tile with that local id, or nullptr when the id carries no data of its own.
    const TiledTile* FindTile(uint32_t localId) const;
};

} // namespace engine
