// Wall cells: the neighbour map Configure records, and the quarter renderers it clears.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/tiles/WallTile.h"

#include "engine/object/Objects.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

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
        // Indexed by the numeric value of TileDirection, so the eight entries must stay in the
        // order of that enum.
        std::vector<bool> states;  // TOP_LEFT, TOP, TOP_RIGHT, LEFT, RIGHT, DOWN_LEFT, DOWN, DOWN_RIGHT
    };
    // Rows count downwards from the top border. For the wall at column 2, row 2, the row above
    // holds the cannon, the cell and the zone, and the start cell is on its left: four times
    // false. The wall on its right and the bottom border give four times true.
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

TEST_F(LevelFixture, ConfigureClearsTheQuarterRenderersATemplateGivesTheWall) {
    engine::GameObject* go = engine::CreateGameObject("Wall");
    auto* wall = go->AddComponent<WallTile>();
    std::vector<engine::SpriteRenderer*> quarters;
    for (Kelvo::RefField<engine::SpriteRenderer>* field :
         {&wall->m_TopLeftRenderer, &wall->m_TopRightRenderer, &wall->m_DownLeftRenderer, &wall->m_DownRightRenderer}) {
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite("sprites/tiles/walls/soft/corner_TL.svg");
        // The sprite has to load first; otherwise the null check after Configure would pass
        // without anything having been cleared.
        ASSERT_NE(renderer->sprite(), nullptr);
        *field = renderer;
        // Kept apart from the wall's fields, so the check after Configure looks at the renderers
        // themselves, whatever the fields refer to by then.
        quarters.push_back(renderer);
    }
    wall->Configure();
    for (engine::SpriteRenderer* renderer : quarters) EXPECT_EQ(renderer->sprite(), nullptr);
}

// Two halves of one rule: the cell's renderers hold no sprite, while the tile map has one at the
// same position. Checking just the first half would let an invisible wall pass.
TEST_F(LevelFixture, WallCellsDrawNothingOfTheirOwnAndTheTileMapDrawsThem) {
    StorePosition(5, 0);
    ASSERT_EQ(Load(), true);
    auto* wall = At<WallTile>(0, 0);
    ASSERT_NE(wall, nullptr);
    for (auto* renderer : wall->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_EQ(renderer->sprite(), nullptr);
    const engine::Tilemap* map = loader->LevelMapHandler();
    EXPECT_NE(map->GetSprite(Cell(0, 0)), "");
}

TEST(TileDirection, OffsetsFollowTheScanOrder) {
    // Here y grows upwards, while the rows of a level picture grow downwards: TOP is (0, 1, 0)
    // although it leads to the row with the next smaller number. The list is indexed by the enum's
    // value, as in the neighbour map.
    const std::vector<glm::ivec3> offsets = {{-1, 1, 0}, {0, 1, 0},   {1, 1, 0},  {-1, 0, 0},
                                             {1, 0, 0},  {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}};
    for (TileDirection d : ALL_TILE_DIRECTIONS)
        EXPECT_EQ(TileDirectionOffset(d), offsets[static_cast<size_t>(d)]) << static_cast<int>(d);
}

} // namespace
} // namespace level_test
