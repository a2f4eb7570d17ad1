// CellRectMerger: covers a set of grid cells with few rectangles.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// A rectangle of whole cells: lower-left cell and size in cells.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const CellRect&) const = default;
};

/// Greedy merge: each row's cells are joined into runs, and a run is stacked onto the rectangle below it when that
/// rectangle spans exactly the same columns and ends on the row below. Every cell lies in exactly one rectangle.
class CellRectMerger {
public:
    /// Rectangles covering the cells (duplicates and any order allowed), ordered by lowest row, then column.
    static std::vector<CellRect> Merge(std::vector<glm::ivec2> cells);
};

} // namespace engine
