// Wall and floor rule tiles: the pieces the shipped rules give a level, matching across wall assets and past the
// map's edge, the floor tile's empty and occupied conditions, and the names of the objects its cells place.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/level/FillableRuleTile.h"
#include "puzzle/level/OverrideWallRuleTile.h"

#include "engine/object/Objects.h"
#include "engine/tilemap/RuleOverrideTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/TileAssets.h"

namespace level_test {
namespace {
using Kelvo::Trezmo::Level::FillableRuleTile;
using Kelvo::Trezmo::Level::OverrideWallRuleTile;

// These tests look at rule tiles from two sides: directly, by calling RuleMatch with a condition
// and a neighbour, and through a tilemap, by placing tiles and reading back the sprite, collider
// or object of a cell. The two kinds of tile treat an empty neighbour differently: a wall accepts
// it under any condition, so walls run on past the map's edge, while a floor tile can tell empty
// from occupied. Tests that need shipped tiles or a scene use the fixture; the pure matching tests
// do without it.
const std::string kWalls = "sprites/tiles/walls/soft/";

TEST_F(LevelFixture, ShippedRulesGiveEachWallAndFloorCellItsPiece) {
    StorePosition(12, 0);
    ASSERT_EQ(Load(), true);
    const engine::Tilemap& map = *loader->LevelMapHandler();
    struct Case {
        int column, row;
        std::string sprite;
    };
    // Columns and rows count from the map's top left corner, with rows going down. The letters in
    // a piece's name give the sides it concerns: cell 1,1 has walls above and to its left, so it
    // takes edge_TL.
    const std::vector<Case> cases = {
        {0, 0, kWalls + "inner_DR.svg"},  // the map's corner: outside counts as wall, the floor is diagonal
        {3, 0, kWalls + "wall_D.svg"},    // top border, open below
        {0, 2, kWalls + "wall_R.svg"},    // left border, open to the right
        {3, 2, kWalls + "isolated.svg"},  // the lone pillar
        {1, 1, "sprites/tiles/paint/edge_TL.svg"},  // floor under and right of walls
        {2, 2, "sprites/tiles/paint/edge_R.svg"},   // floor left of the pillar
        {4, 3, "sprites/tiles/paint/edge_D.svg"},
    };
    for (const Case& c : cases) EXPECT_EQ(map.GetSprite(Cell(c.column, c.row)), c.sprite) << c.column << "," << c.row;
    EXPECT_EQ(map.GetColor(Cell(0, 0)), engine::Color::FromBytes(0x58, 0x66, 0xA8)) << "walls take the tile's colour";
    // The same map must make walls solid and leave floor open, so one cell of each kind is
    // checked.
    EXPECT_EQ(map.GetColliderType(Cell(0, 0)), engine::TileColliderType::Grid);
    EXPECT_EQ(map.GetColliderType(Cell(1, 1)), engine::TileColliderType::None);
}

TEST(OverrideWallRuleTile, EmptyCellsSatisfyAnyConditionAndEveryWallAssetCountsAsThis) {
    auto soft = std::make_shared<OverrideWallRuleTile>();
    auto other = std::make_shared<OverrideWallRuleTile>();
    auto themed = std::make_shared<engine::RuleOverrideTile>();
    // The override is a different class from the wall tile, so it counts as a wall only through
    // the tile it is pointed at here.
    themed->SetTile(soft);
    auto floor = std::make_shared<FillableRuleTile>();
    auto plain = std::make_shared<engine::Tile>();
    using N = engine::RuleTile::Neighbor;
    struct Case {
        const char* what;
        int condition;
        const engine::TileBase* neighbour;
        bool matches;
    };
    // An empty neighbour passes even for condition 7, so emptiness has to be decided before the
    // condition is looked at. Among real tiles the class counts and not the instance: soft, other
    // and the themed override all answer This with true, while floor answers false.
    const std::vector<Case> cases = {
        {"empty, This", N::This, nullptr, true},
        {"empty, NotThis", N::NotThis, nullptr, true},
        {"empty, own condition", 7, nullptr, true},
        {"same asset, This", N::This, soft.get(), true},
        {"same asset, NotThis", N::NotThis, soft.get(), false},
        {"another wall asset, This", N::This, other.get(), true},
        {"another wall asset, NotThis", N::NotThis, other.get(), false},
        {"a themed override of a wall, This", N::This, themed.get(), true},
        {"floor, This", N::This, floor.get(), false},
        {"floor, NotThis", N::NotThis, floor.get(), true},
        {"plain tile, NotThis", N::NotThis, plain.get(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(soft->RuleMatch(c.condition, c.neighbour), c.matches) << c.what;
}

TEST_F(LevelFixture, WallThemesJoinUpAcrossAssets) {
    auto soft = engine::TileAssets::Load("walls/soft");
    auto brick = engine::TileAssets::Load("walls/brick");
    auto floor = engine::TileAssets::Load("floor/paint");
    ASSERT_TRUE(soft && brick && floor);
    auto* map = engine::CreateGameObject("Map")->AddComponent<engine::Tilemap>();
    // A row of three walls, brick, soft, brick, with floor above and below.
    std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> cells;
    // Here y grows upwards, so y 1 is the floor above the walls and y -1 the floor below. Only x 1
    // is soft; x 0 and x 2 are brick, so each wall's neighbours in the row are of another asset or
    // empty.
    for (int x = 0; x < 3; ++x) {
        cells.push_back({{x, 1, 0}, floor});
        cells.push_back({{x, 0, 0}, x == 1 ? soft : brick});
        cells.push_back({{x, -1, 0}, floor});
    }
    map->SetTiles(cells);
    // The piece's shape comes from the neighbours but its folder from the cell's own theme, which
    // is why the soft cell and the brick cell both give bar_H under different paths.
    EXPECT_EQ(map->GetSprite({1, 0, 0}), kWalls + "bar_H.svg") << "the brick walls on both sides count as wall";
    EXPECT_EQ(map->GetSprite({0, 0, 0}), "sprites/tiles/walls/brick/bar_H.svg") << "outside the row counts as wall";
    EXPECT_EQ(map->GetSprite({1, 1, 0}), "sprites/tiles/paint/edge_TD.svg") << "nothing above, a wall below";
}

TEST(FillableRuleTile, NullAndNotNullJudgeWhetherTheNeighbourHoldsATile) {
    FillableRuleTile floor;
    auto wall = std::make_shared<OverrideWallRuleTile>();
    using N = FillableRuleTile::Neighbor;
    // Rules keep their conditions as plain integers, as the lists of eight in the next test show,
    // so the values themselves are pinned and not just the names.
    EXPECT_EQ(N::Null, 3);
    EXPECT_EQ(N::NotNull, 4);
    EXPECT_TRUE(floor.RuleMatch(N::Null, nullptr));
    EXPECT_FALSE(floor.RuleMatch(N::Null, wall.get()));
    EXPECT_FALSE(floor.RuleMatch(N::Null, &floor));
    EXPECT_TRUE(floor.RuleMatch(N::NotNull, wall.get()));
    EXPECT_TRUE(floor.RuleMatch(N::NotNull, &floor));
    EXPECT_FALSE(floor.RuleMatch(N::NotNull, nullptr));
    // For a floor tile an empty cell is NotThis, and This needs a floor neighbour. A wall tile
    // would accept the empty cell for both.
    EXPECT_TRUE(floor.RuleMatch(N::This, &floor));
    EXPECT_FALSE(floor.RuleMatch(N::This, wall.get()));
    EXPECT_TRUE(floor.RuleMatch(N::NotThis, nullptr));
}

TEST_F(LevelFixture, FloorRulesTellTheLevelsEdgeFromAWall) {
    auto floor = std::make_shared<FillableRuleTile>();
    floor->defaultSprite = "inside";
    using N = FillableRuleTile::Neighbor;
    const auto fixed = engine::RuleTile::RuleTransform::Fixed;
    // Each list holds eight neighbours, and the second entry is the cell directly above; 0 places
    // no condition. Cell 0,0 has nothing at 0,1 and matches the first rule, while cell 1,0 has the
    // wall at 1,1 and matches the second. If neither matched, the sprite would be "inside".
    floor->rules = {{{0, N::Null, 0, 0, 0, 0, 0, 0}, "edge of the level", fixed, {}, {}},
                    {{0, N::NotNull, 0, 0, 0, 0, 0, 0}, "under something", fixed, {}, {}}};
    auto wall = engine::TileAssets::Load("walls/soft");
    auto* map = engine::CreateGameObject("Map")->AddComponent<engine::Tilemap>();
    map->SetTiles({{{0, 0, 0}, floor}, {{1, 0, 0}, floor}, {{1, 1, 0}, wall}});
    EXPECT_EQ(map->GetSprite({0, 0, 0}), "edge of the level");
    EXPECT_EQ(map->GetSprite({1, 0, 0}), "under something");
}

TEST_F(LevelFixture, FloorCellObjectsAreNamedAfterTheirCell) {
    auto floor = std::make_shared<FillableRuleTile>();
    floor->defaultGameObject = engine::MakePrefab("Marker", [](engine::GameObject&) {});
    auto* map = engine::CreateGameObject("Map")->AddComponent<engine::Tilemap>();
    map->SetTile({4, -2, 0}, floor);
    engine::GameObject* placed = map->GetInstantiatedObject({4, -2, 0});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name, "4:-2");
    // The name and object are stored on the tile asset, which all its cells share, so they
    // describe one placement at a time. Placing at -7,3 below overwrites what 4,-2 left here.
    EXPECT_EQ(floor->refName, "4:-2");
    EXPECT_EQ(floor->refGameObject.get(), placed);
    map->SetTile({-7, 3, 0}, floor);
    EXPECT_EQ(floor->refName, "-7:3") << "the last placed cell";
}

} // namespace
} // namespace level_test
