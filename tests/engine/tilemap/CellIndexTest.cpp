// CellIndex: numbers per cell across chunk borders, negative cells, layers, far-apart cells and forgetting.
#include "engine/tilemap/CellIndex.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Stores a different number in each of nine cells, then reads them back, forgets one and clears
// the rest. The cells sit on both sides of likely chunk borders, below zero, on other layers and
// far out, where a wrong chunk or slot would mix them up.
TEST(CellIndex, KeepsEachCellsNumberApartFromItsNeighboursAndOtherLayers) {
    engine::CellIndex index;
    const std::vector<std::pair<glm::ivec3, int>> cells = {
        {{0, 0, 0}, 1},       {{-1, 0, 0}, 2},    {{15, 15, 0}, 3},   {{16, 15, 0}, 4}, {{-16, -17, 0}, 5},
        {{-17, -16, 0}, 6},   {{0, 0, 1}, 7},     {{0, 0, -1}, 8},    {{100000, -100000, 0}, 9},
    };
    // All cells are set before any is read, so two cells sharing a slot show up as an overwritten
    // number.
    for (const auto& [cell, value] : cells) index.Set(cell, value);
    for (const auto& [cell, value] : cells) EXPECT_EQ(index.Get(cell), value) << cell.x << "," << cell.y << "," << cell.z;
    EXPECT_EQ(index.Get({1, 0, 0}), engine::CellIndex::kNone);
    EXPECT_EQ(index.Get({-2, 0, 0}), engine::CellIndex::kNone);
    EXPECT_EQ(index.Get({0, 0, 2}), engine::CellIndex::kNone);

    // Storing kNone is how a cell is forgotten; its neighbour at (15, 15) must keep its 3.
    index.Set({16, 15, 0}, engine::CellIndex::kNone);
    EXPECT_EQ(index.Get({16, 15, 0}), engine::CellIndex::kNone);
    EXPECT_EQ(index.Get({15, 15, 0}), 3);
    index.Set({5, 5, 3}, engine::CellIndex::kNone);  // forgetting a cell never set changes nothing
    EXPECT_EQ(index.Get({5, 5, 3}), engine::CellIndex::kNone);

    index.Clear();
    for (const auto& [cell, value] : cells) EXPECT_EQ(index.Get(cell), engine::CellIndex::kNone);
    // The index must still take new numbers after Clear.
    index.Set({-1, 0, 0}, 11);
    EXPECT_EQ(index.Get({-1, 0, 0}), 11);
}

} // namespace
