// CellRectMerger: covers a set of grid cells with few rectangles.
#pragma once

#include "engine/physics/CellRect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// Greedy merge: each row's cells are joined into runs, and a run is stacked onto the rectangle below it when that
/// rectangle spans exactly the same columns and ends on the row below. Every cell lies in exactly one rectangle.
class CellRectMerger {
public:
    /// Rectangles covering the cells (duplicates and any order allowed), ordered by lowest row, then column.
    static std::vector<CellRect> Merge(std::vector<glm::ivec2> cells);
};

} // namespace engine
