// Cell access of a Tiled tile layer in y-up cell coordinates.
#include "engine/tilemap/TiledLayer.h"

namespace engine {

// Maps y-up cells onto the top-first gid array and back: y = -1 is row 0, and y = -height is the
// last row.
uint32_t TiledLayer::GidAt(glm::ivec2 cell) const {
    const int column = cell.x;
    const int row = -1 - cell.y;
    if (column < 0 || column >= width || row < 0 || row >= height) return 0;
    return gids[static_cast<size_t>(row) * width + column];
}

std::vector<TiledCell> TiledLayer::OccupiedCells() const {
    std::vector<TiledCell> cells;
    // Starting at the last row gives cells in ascending y, as the row number falls.
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            const uint32_t gid = gids[static_cast<size_t>(row) * width + column];
            if (gid != 0) cells.push_back({{column, -1 - row}, gid});
        }
    }
    return cells;
}

} // namespace engine
