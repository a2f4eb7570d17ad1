// The paths the skulls of a level shuttle along, and which of them a character can cross.
#pragma once

#include "puzzle/rules/LevelGrid.h"

#include <vector>

namespace levelcheck {

/// A skull shuttles for ever along the run of cells between the solid cells on either side of it, in its
/// axis: its path. Standing on a path or sliding along one meets the skull sooner or later. Crossing one is
/// a matter of waiting until its skull is elsewhere, which needs a path of two cells at least (in a single
/// cell the skull never leaves) with one skull on it (two on one path can keep every cell of it covered).
/// Skulls on two paths crossed in one slide may keep each other's gaps apart, so a slide crosses one at most.
class SkullPaths {
public:
    /// One path.
    struct Path {
        bool across = false;          ///< left-right (else up-down)
        std::vector<GridCell> cells;  ///< in scan order
        int skulls = 0;               ///< skulls that start on it
        /// Whether a slide can cross it, given the right moment.
        bool Crossable() const { return skulls == 1 && cells.size() >= 2; }
    };

    /// Finds the paths of the skulls of a grid.
    explicit SkullPaths(const LevelGrid& grid);

    /// Every path.
    const std::vector<Path>& paths() const { return m_Paths; }
    /// The index of the left-right path through a cell, or -1.
    int Across(GridCell cell) const;
    /// The index of the up-down path through a cell, or -1.
    int UpDown(GridCell cell) const;
    /// Whether any path runs through the cell.
    bool OnAny(GridCell cell) const { return Across(cell) >= 0 || UpDown(cell) >= 0; }

private:
    const LevelGrid* m_Grid;
    std::vector<Path> m_Paths;
    std::vector<int> m_Across;  // per cell index
    std::vector<int> m_UpDown;
};

} // namespace levelcheck
