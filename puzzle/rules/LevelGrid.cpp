// Cell storage of a level grid, its scan order and its text form.
#include "puzzle/rules/LevelGrid.h"

#include <array>

namespace levelcheck {
namespace {

// Indexed by kind value; see FromText.
constexpr std::array<char, kCellKindCount> kChars = {
    '#', 'S', '.', '7', 'r', 'J', 'L', '>', '<', '^', 'v', 'X', 'a', 'A', 'b', 'B', 'c',
    'C', 'd', 'D', 'e', 'E', 'f', 'F', 'g', 'G', 'R', 'U', 'M', 'H', 'K', 'T', 'Z',
};

} // namespace

// Negative sizes become 0. The cells are sized from the clamped members, so the class must declare
// m_Width and m_Height before m_Cells. A cell value of -1 means empty.
LevelGrid::LevelGrid(int width, int height)
    : m_Width(width > 0 ? width : 0), m_Height(height > 0 ? height : 0),
      m_Cells(static_cast<size_t>(m_Width) * m_Height, -1) {}

// The '?' for an unknown kind is not in kChars, so FromText would refuse it.
char LevelGrid::KindChar(CellKind kind) {
    const int v = static_cast<int>(kind);
    return v >= 0 && v < kCellKindCount ? kChars[static_cast<size_t>(v)] : '?';
}

std::optional<LevelGrid> LevelGrid::FromText(const std::vector<std::string>& rows, std::string* error) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width that the others must match; no rows give an empty grid.
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    LevelGrid grid(width, height);
    for (int row = 0; row < height; ++row) {
        if (static_cast<int>(rows[static_cast<size_t>(row)].size()) != width) {
            if (error) *error = "row " + std::to_string(row) + " is not " + std::to_string(width) + " cells wide";
            return std::nullopt;
        }
        for (int column = 0; column < width; ++column) {
            const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (c == ' ') continue;
            int value = -1;
            for (int v = 0; v < kCellKindCount; ++v)
                if (kChars[static_cast<size_t>(v)] == c) value = v;
            if (value < 0) {
                if (error) *error = std::string("unknown cell character '") + c + "' in row " + std::to_string(row);
                return std::nullopt;
            }
            // Text runs from the top down while y grows upwards: row 0 is y = -1 and row 2 is y =
            // -3.
            grid.Set({column, -1 - row}, static_cast<CellKind>(value));
        }
    }
    return grid;
}

std::vector<std::string> LevelGrid::ToText() const {
    std::vector<std::string> rows;
    for (int row = 0; row < m_Height; ++row) {
        std::string line;
        for (int column = 0; column < m_Width; ++column) {
            // Uses the same row mapping as FromText, so text that was read comes back unchanged.
            const std::optional<CellKind> kind = At({column, -1 - row});
            line += kind ? KindChar(*kind) : ' ';
        }
        rows.push_back(line);
    }
    return rows;
}

bool LevelGrid::Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < m_Width && cell.y < 0 && cell.y >= -m_Height;
}

// With width 4 and height 3, cell (1, -3) has index 1 and (0, -1) has index 8.
int LevelGrid::IndexOf(GridCell cell) const {
    if (!Contains(cell)) return -1;
    // Scan order starts at the bottom row (y = -height).
    return (cell.y + m_Height) * m_Width + cell.x;
}

// Reverses IndexOf: in the same grid, index 9 gives (1, -1). The index is not checked, so it must
// come from a valid cell; a width of 0 would divide by zero.
GridCell LevelGrid::CellAt(int index) const {
    return {index % m_Width, index / m_Width - m_Height};
}

std::optional<CellKind> LevelGrid::At(GridCell cell) const {
    const int index = IndexOf(cell);
    // The index is tested first, because -1 must not reach the array.
    if (index < 0 || m_Cells[static_cast<size_t>(index)] < 0) return std::nullopt;
    return static_cast<CellKind>(m_Cells[static_cast<size_t>(index)]);
}

void LevelGrid::Set(GridCell cell, std::optional<CellKind> kind) {
    const int index = IndexOf(cell);
    // Cells outside the grid are ignored, and no kind empties the cell.
    if (index >= 0) m_Cells[static_cast<size_t>(index)] = kind ? static_cast<int>(*kind) : -1;
}

std::vector<GridCell> LevelGrid::CellsOf(CellKind kind) const {
    std::vector<GridCell> cells;
    for (int i = 0; i < CellCount(); ++i)
        if (m_Cells[static_cast<size_t>(i)] == static_cast<int>(kind)) cells.push_back(CellAt(i));
    return cells;
}

// With several starts the lowest row wins, then the leftmost cell, as CellsOf lists them in scan
// order.
std::optional<GridCell> LevelGrid::Start() const {
    const std::vector<GridCell> starts = CellsOf(CellKind::STARTING_TILE);
    if (starts.empty()) return std::nullopt;
    return starts.front();
}

} // namespace levelcheck
