// CellRect: a rectangle of whole grid cells.
#pragma once

namespace engine {

/// A rectangle of whole cells: lower-left cell and size in cells.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CellRect&) const = default;
};

} // namespace engine
