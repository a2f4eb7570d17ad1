// The merged tile map collider: few rectangles, exactly the solid cells, and following the map's changes.
#include "RoomFixture.h"

#include "engine/physics/CellRectMerger.h"
#include "engine/physics/Physics2D.h"

#include <set>
#include <utility>

namespace physics_test {
namespace {

using engine::CellRect;
using engine::CellRectMerger;

// Tests the way from tile cells to collision shapes at two levels. The parameterized test hands
// cell lists straight to CellRectMerger and compares the cells covered and the number of
// rectangles; the room tests build a tile map, step the world and probe it with point queries. Map
// edits reach the shapes at a step, so a query that expects a change needs a Step before it.
struct MergeCase {
    const char* name;
    std::vector<glm::ivec2> cells;
    size_t rects;
};

// The outline of a square of n by n cells, each corner listed once: for n = 10 that is 4 * 10 - 4
// = 36 cells.
std::vector<glm::ivec2> Ring(int n) {
    std::vector<glm::ivec2> out;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x == 0 || y == 0 || x == n - 1 || y == n - 1) out.push_back({x, y});
    return out;
}

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, CoversEachCellOnceWithTheExpectedNumberOfRectangles) {
    const MergeCase& c = GetParam();
    std::vector<CellRect> rects = CellRectMerger::Merge(c.cells);
    EXPECT_EQ(rects.size(), c.rects);
    // A failed insert into covered means that two rectangles share a cell. The final comparison
    // finds cells left out as well as cells added.
    std::set<std::pair<int, int>> wanted, covered;
    for (glm::ivec2 p : c.cells) wanted.insert({p.x, p.y});
    for (const CellRect& r : rects)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) EXPECT_TRUE(covered.insert({x, y}).second) << x << "," << y;
    EXPECT_EQ(covered, wanted);
}

// The counts follow from which cells share an edge: the checkerboard's five touch only at corners
// and stay apart, while the L is a row of three plus a column of two.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MergeTest,
    ::testing::Values(MergeCase{"Empty", {}, 0},
                      MergeCase{"RoomWalls", Ring(10), 4}, // bottom row, top row, and the two side columns between
                      MergeCase{"FullBlockWithDuplicates", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}, {0, 0}}, 1},
                      MergeCase{"Checkerboard", {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}, 5},
                      MergeCase{"LShape", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, 2},
                      MergeCase{"NegativeCells", {{-3, -2}, {-2, -2}, {-3, -1}, {-2, -1}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomTest, ARoomsWallsBecomeFourRectanglesThatBlockExactlyTheWallCells) {
    engine::CompositeCollider2D* walls = Room(10);
    Step();
    EXPECT_EQ(walls->shapeCount(), 4);
    EXPECT_EQ(walls->rectangles().size(), 4u);
    EXPECT_EQ(walls->attachedRigidbody()->bodyType(), engine::RigidbodyType2D::Kinematic);
    const int wallMask = engine::LayerMask::GetMask("Wall");
    // The range goes one cell beyond the map on each side, so a shape that reaches too far out is
    // noticed.
    for (int y = -1; y <= 10; ++y)
        for (int x = -1; x <= 10; ++x) {
            // Only the outer ring counts as wall here, whatever tiles lie inside it.
            bool wall = map->HasTile({x, y, 0}) && (x == 0 || y == 0 || x == 9 || y == 9);
            glm::vec2 centre(map->GetCellCenterWorld({x, y, 0}));
            EXPECT_EQ(engine::Physics2D::OverlapPoint(centre, wallMask) != nullptr, wall) << x << "," << y;
        }
}

TEST_F(RoomTest, TheMergedShapeFollowsTheMapAndItsPlacement) {
    engine::CompositeCollider2D* walls = Room(10);
    Step();
    map->SetTile({4, 4, 0}, wallTile);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({4.5f, 4.5f}), nullptr) << "merged again at the next step";
    Step();
    EXPECT_EQ(engine::Physics2D::OverlapPoint({4.5f, 4.5f}), walls);
    // The cell at (4, 4) touches no wall, so it cannot join a rectangle and adds one: 4 + 1 = 5.
    EXPECT_EQ(walls->shapeCount(), 5);
    map->SetTile({4, 4, 0}, nullptr);
    Step();
    EXPECT_EQ(engine::Physics2D::OverlapPoint({4.5f, 4.5f}), nullptr);

    // The level loader centres the map by moving it; the walls move along.
    map->transform().SetLocalPosition({-5, 5, 0});
    Step(3);
    // Cell (0, 0) has its centre at (0.5, 0.5), and the move takes it to (-4.5, 5.5). The free
    // cell (1, 1) goes to (-3.5, 6.5).
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-4.5f, 5.5f}), walls);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({-3.5f, 6.5f}), nullptr);
    EXPECT_NEAR(map->transform().position().x, -5.0f, 1e-5f) << "a still kinematic body stays where it was put";
}

TEST_F(RoomTest, ATileMapColliderOnItsOwnMakesOneBoxPerSolidCell) {
    auto tile = std::make_shared<engine::Tile>();
    tile->colliderType = engine::TileColliderType::Sprite;
    engine::GameObject* go = engine::CreateGameObject("map");
    auto* m = go->AddComponent<engine::Tilemap>();
    m->SetTiles({{{0, 0, 0}, tile}, {{1, 0, 0}, tile}, {{2, 0, 0}, tile}});
    auto* collider = go->AddComponent<engine::TilemapCollider2D>();
    // Three cells in a row would merge into one rectangle, so a count of 3 shows that nothing
    // merges without a composite.
    EXPECT_EQ(collider->shapeCount(), 3);
    m->SetTile({3, 0, 0}, tile);
    Step();
    EXPECT_EQ(collider->shapeCount(), 4);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

} // namespace
} // namespace physics_test
