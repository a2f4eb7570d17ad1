// Paintable cells: what Configure finds around the cell, and what painting tells the neighbours.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/CannonTile.h"
#include "puzzle/tiles/DeathZoneTile.h"
#include "puzzle/tiles/FillableTile.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;

// level_11_0:  #####
//              #C.Z#   a cannon, a plain cell, a death zone
//              #S###
//              #####
TEST_F(LevelFixture, PaintingACellBetweenACannonAndADeathZoneHidesBothFloors) {
    StorePosition(11, 0);
    ASSERT_EQ(Load(), true);
    auto* cell = At<FillableTile>(2, 1);
    auto* cannon = At<CannonTile>(1, 1);
    auto* zone = At<DeathZoneTile>(3, 1);
    ASSERT_TRUE(cell && cannon && zone);
    EXPECT_FALSE(cell->hasFilled());
    EXPECT_TRUE(cell->m_FillRenderer->enabled()) << "unpainted floor shows";
    EXPECT_TRUE(cannon->m_FillableRenderer->enabled());
    EXPECT_TRUE(zone->m_FillableRenderer->enabled());
    // Up, right, down, left: walls above and below, the zone to the right, the cannon to the left.
    EXPECT_EQ(cell->TriggerNeighbor(0), nullptr);
    EXPECT_EQ(cell->TriggerNeighbor(1), static_cast<ITriggerByNeighborTile*>(zone));
    EXPECT_EQ(cell->TriggerNeighbor(2), nullptr);
    EXPECT_EQ(cell->TriggerNeighbor(3), static_cast<ITriggerByNeighborTile*>(cannon));

    cell->Fill();
    EXPECT_TRUE(cell->hasFilled());
    EXPECT_FALSE(cell->m_FillRenderer->enabled());
    EXPECT_FALSE(cannon->m_FillableRenderer->enabled());
    EXPECT_FALSE(zone->m_FillableRenderer->enabled());
}

TEST_F(LevelFixture, PaintingTriggersOnlyTheOrthogonalNeighboursThatReact) {
    StorePosition(11, 0);
    ASSERT_EQ(Load(), true);
    auto* start = At<FillableTile>(1, 2);  // under the cannon; walls on the other three sides
    auto* cannon = At<CannonTile>(1, 1);
    ASSERT_TRUE(start && cannon);
    EXPECT_EQ(start->TriggerNeighbor(0), static_cast<ITriggerByNeighborTile*>(cannon));
    for (int i = 1; i < FillableTile::NEIGHBOR_COUNT; ++i) EXPECT_EQ(start->TriggerNeighbor(i), nullptr) << i;
    auto* zone = At<DeathZoneTile>(3, 1);
    start->Fill();
    EXPECT_FALSE(cannon->m_FillableRenderer->enabled());
    EXPECT_TRUE(zone->m_FillableRenderer->enabled()) << "the zone is not beside the start cell";
}

TEST_F(LevelFixture, CellWithoutNeighboursOnlyHidesItsOwnFloorAndRepaintingRepeatsIt) {
    StorePosition(5, 0);
    ASSERT_EQ(Load(), true);
    auto* start = At<FillableTile>(1, 1);
    ASSERT_NE(start, nullptr);
    for (int i = 0; i < FillableTile::NEIGHBOR_COUNT; ++i) EXPECT_EQ(start->TriggerNeighbor(i), nullptr) << i;
    start->Fill();
    EXPECT_FALSE(start->m_FillRenderer->enabled());
    start->m_FillRenderer->SetEnabled(true);
    start->Fill();  // Fill does not test hasFilled itself
    EXPECT_FALSE(start->m_FillRenderer->enabled());
    start->Configure();
    EXPECT_FALSE(start->hasFilled()) << "Configure starts the cell unpainted";
    EXPECT_TRUE(start->m_FillRenderer->enabled());
}

} // namespace
} // namespace level_test
