// A finite Tiled tile layer: its gids in Tiled's row order and their y-up cells.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An occupied cell of a layer: y-up cell coordinates and the gid with flip bits masked off.
struct TiledCell {
    glm::ivec2 cell;
    uint32_t gid;
};

/// A tile layer. Tiled's rows run downwards from the top-left corner, so column c of row r is the cell
/// (c, -1 - r): the layer spans x in [0, width) and y in [-height, 0).
class TiledLayer {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> gids;   ///< width * height entries, row 0 (the top) first; 0 is an empty cell

    /// The gid at a y-up cell, 0 for an empty cell or a cell outside the layer.
    uint32_t GidAt(glm::ivec2 cell) const;
    /// Every occupied cell, from the lowest row upwards and within a row from the left.
    std::vector<TiledCell> OccupiedCells() const;
};

} // namespace engine
