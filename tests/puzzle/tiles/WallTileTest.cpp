// Wall cells: the neighbour map Configure records, and the quarter renderers it clears.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/WallTile.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo::Tiles;

// level_11_0:  #####
//              #C.Z#
//              #S###
//              #####
TEST_F(LevelFixture, WallNeighbourMapIsTrueOutsideTheLevelAndTowardsWallsOnly) {
    StorePosition(11, 0);
    ASSERT_EQ(Load(), true);
    struct Case {
        int column, row;
        std::vector<bool> states;  // TOP_LEFT, TOP, TOP_RIGHT, LEFT, RIGHT, DOWN_LEFT, DOWN, DOWN_RIGHT
    };
    const std::vector<Case> cases = {
        {0, 0, {true, true, true, true, true, true, true, false}},     // the corner: outside, walls, the cannon
        {2, 0, {true, true, true, true, true, false, false, false}},   // above the cannon, the cell and the zone
        {2, 2, {false, false, false, false, true, true, true, true}},  // below them, right of the start cell
        {4, 2, {false, true, true, true, true, true, true, true}},     // the right border, the zone diagonal
    };
    for (const Case& c : cases) {
        auto* wall = At<WallTile>(c.column, c.row);
        ASSERT_NE(wall, nullptr);
        for (TileDirection d : ALL_TILE_DIRECTIONS)
            EXPECT_EQ(wall->NeighbourState(d), c.states[static_cast<size_t>(d)])
                << c.column << "," << c.row << " direction " << static_cast<int>(d);
    }
}

TEST_F(LevelFixture, WallCellComponentDrawsNothingOfItsOwn) {
    StorePosition(5, 0);
    ASSERT_EQ(Load(), true);
    auto* wall = At<WallTile>(0, 0);
    ASSERT_NE(wall, nullptr);
    for (auto* renderer : {wall->m_TopLeftRenderer.get(), wall->m_TopRightRenderer.get(),
                           wall->m_DownLeftRenderer.get(), wall->m_DownRightRenderer.get()}) {
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sprite(), nullptr);
    }
}

TEST(TileDirection, OffsetsFollowTheScanOrder) {
    const std::vector<glm::ivec3> offsets = {{-1, 1, 0}, {0, 1, 0},   {1, 1, 0},  {-1, 0, 0},
                                             {1, 0, 0},  {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}};
    for (TileDirection d : ALL_TILE_DIRECTIONS)
        EXPECT_EQ(TileDirectionOffset(d), offsets[static_cast<size_t>(d)]) << static_cast<int>(d);
}

} // namespace
} // namespace level_test
