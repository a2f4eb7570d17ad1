// The checker says which cells coins may take: paintable cells but the start, the shifters and the teleports.
#include "tools/levelcheck/CellRules.h"
#include "tools/levelcheck/LevelCheck.h"
#include "tools/levelcheck/LevelGrid.h"

#include <gtest/gtest.h>

namespace {

using levelcheck::CellKind;
using levelcheck::CellRules;

TEST(CoinCells, PaintableCellsButTheStartShiftersAndTeleportsMayHoldACoin) {
    const struct {
        CellKind kind;
        bool coin;
    } cases[] = {{CellKind::FILLABLE_TILE, true},       {CellKind::STARTING_TILE, false},
                 {CellKind::SHIFTER_TOP_RIGHT, false},  {CellKind::SHIFTER_DOWN_LEFT, false},
                 {CellKind::TELEPORT_VERTICLE_1, false}, {CellKind::TELEPORT_HORIZONTAL_7, false},
                 {CellKind::TIMER_WALL, true},          {CellKind::WALL, false},
                 {CellKind::DEATH_ZONE, false},         {CellKind::SPIKE, false}};
    for (const auto& c : cases) EXPECT_EQ(CellRules::CanHoldCoin(c.kind), c.coin) << CellRules::Name(c.kind);
}

TEST(CoinCells, TheReportCountsTheCellsCoinsMayTake) {
    // A shifter turns the slide down: right, then down paints the row and the column.
    const auto grid = levelcheck::LevelGrid::FromText({"#####", "#S.7#", "###.#", "#####"});
    ASSERT_TRUE(grid);
    const levelcheck::MapReport report = levelcheck::LevelCheck::CheckGrid(*grid);
    ASSERT_TRUE(report.Ok()) << levelcheck::LevelCheck::Describe(report);
    EXPECT_NE(levelcheck::LevelCheck::Describe(report).find("coins may lie on 2 cells"), std::string::npos)
        << levelcheck::LevelCheck::Describe(report);
}

} // namespace
