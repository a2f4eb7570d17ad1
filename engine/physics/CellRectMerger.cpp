// CellRectMerger: rows into runs, runs stacked into rectangles.
#include "engine/physics/CellRectMerger.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {

// Sorts the cells by row and column, drops duplicates and sweeps upwards row by row. A run of
// neighbouring columns raises the rectangle below it when the columns match exactly, and otherwise
// starts a new one. Cells 0 to 1 in row 0 and 0 to 2 in row 1 thus give two rectangles, 2 x 1 and
// 3 x 1.
std::vector<CellRect> CellRectMerger::Merge(std::vector<glm::ivec2> cells) {
    std::sort(cells.begin(), cells.end(), [](glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    std::vector<CellRect> out;
    // Rectangles that reached the previous row, by their first and last column.
    std::map<std::pair<int, int>, size_t> open;
    size_t i = 0;
    while (i < cells.size()) {
        const int row = cells[i].y;
        std::map<std::pair<int, int>, size_t> next;
        while (i < cells.size() && cells[i].y == row) {
            int first = cells[i].x, last = first;
            while (i + 1 < cells.size() && cells[i + 1].y == row && cells[i + 1].x == last + 1) last = cells[++i].x;
            ++i;
            auto it = open.find({first, last});
            // The sweep skips empty rows, so the open rectangles may end further down. After row 0
            // comes row 2: the top is 0 + 1, not 2, and a new rectangle starts.
            if (it != open.end() && out[it->second].y + out[it->second].height == row) {
                ++out[it->second].height;
                next[{first, last}] = it->second;
            } else {
                out.push_back({first, row, last - first + 1, 1});
                next[{first, last}] = out.size() - 1;
            }
        }
        open = std::move(next);
    }
    return out;
}

} // namespace engine
