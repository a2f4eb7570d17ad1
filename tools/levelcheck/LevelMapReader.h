// Reads a level map written by the Tiled editor into a level grid, refusing tiles outside the catalogue.
#pragma once

#include "puzzle/rules/LevelGrid.h"

#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

/// The outcome of reading a map: the grid when its cells could be read, and every problem found.
struct MapReading {
    std::optional<LevelGrid> grid;
    std::vector<std::string> problems;
};

/// Reads .tmj maps through the engine's Tiled loader. A map must have exactly one tile layer, and every tile
/// on it must be an editor tile: a tile of the tileset named "editor_tiles" (`editor_tiles.tsj`) whose string
/// property "name" names a cell kind and whose id is that kind's value.
class LevelMapReader {
public:
    /// Reads the map at `path`.
    static MapReading Read(const std::string& path);
};

} // namespace levelcheck
