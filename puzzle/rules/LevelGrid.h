// A level as the checker sees it: a rectangle of cells, each empty or of one cell kind.
#pragma once

#include "puzzle/rules/CellKind.h"

#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

/// A cell in the game's convention: Tiled column c of row r is (c, -1 - r), so y grows upwards and the map
/// spans x in [0, width) and y in [-height, 0).
struct GridCell {
    int x = 0;
    int y = 0;
    /// Same column and row.
    bool operator==(const GridCell&) const = default;
};

/// The cells of one level map. Empty cells (no tile) are outside the level, like everything past the edge.
class LevelGrid {
public:
    LevelGrid() = default;
    /// A grid of that size with every cell empty.
    LevelGrid(int width, int height);

    /// Builds a grid from text rows, top row first, one character a cell: ' ' empty, '#' WALL,
    /// 'S' STARTING_TILE, '.' FILLABLE_TILE, shifters '7' TOP_RIGHT, 'r' TOP_LEFT, 'J' DOWN_RIGHT,
    /// 'L' DOWN_LEFT, cannons '>' '<' '^' 'v', 'X' SPIKE, teleports 'a'..'g' VERTICLE_1..7 and
    /// 'A'..'G' HORIZONTAL_1..7, 'R' ROCK_HEAD, skulls 'U' UP 'M' DOWN 'H' LEFT 'K' RIGHT, 'T' TIMER_WALL,
    /// 'Z' DEATH_ZONE. Gives none, with the reason in `error`, for ragged rows or unknown characters.
    static std::optional<LevelGrid> FromText(const std::vector<std::string>& rows, std::string* error = nullptr);
    /// The text form of FromText.
    std::vector<std::string> ToText() const;
    /// The character FromText reads for a kind.
    static char KindChar(CellKind kind);

    /// Cells across.
    int Width() const { return m_Width; }
    /// Cells down.
    int Height() const { return m_Height; }
    /// Number of cells, width * height.
    int CellCount() const { return m_Width * m_Height; }
    /// True when the cell lies inside the rectangle (empty or not).
    bool Contains(GridCell cell) const;
    /// The kind at a cell; none for an empty cell or one outside the rectangle.
    std::optional<CellKind> At(GridCell cell) const;
    /// Puts a kind (or nothing) in a cell of the rectangle; cells outside are ignored.
    void Set(GridCell cell, std::optional<CellKind> kind);

    /// Index of a cell of the rectangle in scan order (rows from the lowest y upwards, each from the left),
    /// the order in which the game's level loader visits cells; -1 outside.
    int IndexOf(GridCell cell) const;
    /// The cell at a scan-order index.
    GridCell CellAt(int index) const;
    /// Every cell of that kind, in scan order.
    std::vector<GridCell> CellsOf(CellKind kind) const;
    /// The first start cell in scan order, the one the game uses; none when there is no start cell.
    std::optional<GridCell> Start() const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<int> m_Cells;   ///< kind values in scan order; -1 for an empty cell
};

} // namespace levelcheck
