// TiledTilemap: paints a layer of a Tiled map into a Tilemap with the tile assets its tiles name.
#pragma once

#include "engine/tilemap/TiledMap.h"

#include <string>

namespace engine {

class Tilemap;

/// The bridge from Tiled to the engine's tile maps. Each Tiled tile names its tile asset (TileAssets) in a
/// string property, "tile" by default; column c of row r becomes cell (c, -1 - r, 0).
class TiledTilemap {
public:
    /// Places every occupied cell of `layer` in one batch and encloses the layer's full extent in the bounds.
    /// When a tile names no asset, or a missing one, it logs the map, cell and gid and paints nothing.
    static bool Paint(const TiledMap& map, const TiledLayer& layer, Tilemap& tilemap,
                      const std::string& property = "tile");
};

} // namespace engine
