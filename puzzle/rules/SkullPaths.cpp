// SkullPaths: the runs of open cells through each skull in its axis.
#include "puzzle/rules/SkullPaths.h"

#include "puzzle/rules/CellRules.h"
#include "puzzle/rules/SlideRules.h"

namespace levelcheck {

// Keeps a pointer to the grid for later lookups, so the grid must outlive this object.
SkullPaths::SkullPaths(const LevelGrid& grid)
    : m_Grid(&grid), m_Across(static_cast<size_t>(grid.CellCount()), -1),
      m_UpDown(static_cast<size_t>(grid.CellCount()), -1) {
    // Empty cells and cells past the edge have no kind and count as closed, so the walks below end
    // at the border even without a wall.
    const auto open = [&grid](GridCell cell) {
        const std::optional<CellKind> kind = grid.At(cell);
        return kind && !CellRules::IsSolid(*kind);
    };
    for (int i = 0; i < grid.CellCount(); ++i) {
        const GridCell cell = grid.CellAt(i);
        const std::optional<CellKind> kind = grid.At(cell);
        if (!kind || !CellRules::IsSkull(*kind)) continue;
        const bool across = *kind == CellKind::SKULL_FLYING_LEFT || *kind == CellKind::SKULL_FLYING_RIGHT;
        // Each axis has its own table, so one cell can lie on a left-right and an up-down path at
        // once.
        std::vector<int>& lane = across ? m_Across : m_UpDown;
        if (lane[static_cast<size_t>(i)] >= 0) {  // a second skull on a path already found
            // In a row "#H..K#", H creates the path and K only raises its count to 2, which makes
            // it not crossable.
            ++m_Paths[static_cast<size_t>(lane[static_cast<size_t>(i)])].skulls;
            continue;
        }
        // From the first open cell of the run to the last, in scan order.
        const Direction back = across ? Direction::LEFT : Direction::UP;
        const Direction on = across ? Direction::RIGHT : Direction::DOWN;
        GridCell first = cell;
        while (open(SlideRules::Step(first, back))) first = SlideRules::Step(first, back);
        Path path;
        path.across = across;
        path.skulls = 1;
        for (GridCell at = first; open(at); at = SlideRules::Step(at, on)) path.cells.push_back(at);
        const int index = static_cast<int>(m_Paths.size());
        // Marking the whole run lets a later skull on it be recognised by its own cell.
        for (GridCell at : path.cells) lane[static_cast<size_t>(grid.IndexOf(at))] = index;
        m_Paths.push_back(std::move(path));
    }
}

int SkullPaths::Across(GridCell cell) const {
    // The At test comes first because IndexOf gives -1 outside the rectangle.
    return m_Grid->At(cell) ? m_Across[static_cast<size_t>(m_Grid->IndexOf(cell))] : -1;
}

int SkullPaths::UpDown(GridCell cell) const {
    return m_Grid->At(cell) ? m_UpDown[static_cast<size_t>(m_Grid->IndexOf(cell))] : -1;
}

} // namespace levelcheck
