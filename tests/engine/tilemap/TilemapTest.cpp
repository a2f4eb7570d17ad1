// Tile maps: swapping tiles, placed objects and StartUp, cell/world conversion, bounds, colours, drawing data.
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "tests/engine/tilemap/TileWorld.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::TileBase;

namespace {

// A runtime floor that places a marker object and records its start-ups.
class MarkerTile : public engine::Tile {
public:
    // The pointer is raw and goes stale once the map's object is destroyed, so a test that
    // outlives a frame has to copy it into a Ref first.
    struct StartUpCall {
        glm::ivec3 cell;
        GameObject* placed;
    };
    std::vector<StartUpCall> startUps;
    // Calls are appended as they arrive, so the index in startUps is the order in which the map
    // started its cells, which the tests compare with scan order.
    bool StartUp(glm::ivec3 cell, engine::Tilemap&, GameObject* placed) override {
        startUps.push_back({cell, placed});
        return true;
    }
};

class TilemapTest : public tilemap_test::TileWorld {
protected:
    // The default member initialisers below run before this body, so m_Marker already exists here.
    // Its gameObjectName has to match the registered template path, as that is how the tile names
    // the object to place.
    TilemapTest() {
        RegisterTemplate("Prefabs/Tiles/Marker", "Marker");
        RegisterTemplate("Prefabs/Tiles/Post", "Post");
        m_Marker->sprite = "floor/painted.svg";
        m_Marker->gameObjectName = "Prefabs/Tiles/Marker";
    }
    std::shared_ptr<TileBase> m_EditorWall = Asset("editor/wall");
    std::shared_ptr<TileBase> m_EditorFloor = Asset("editor/floor");
    // A rule tile: its sprite and rotation come from which neighbours hold the same tile, so the
    // tests expect single, end, straight or corner sprites from it.
    std::shared_ptr<TileBase> m_Wall = Asset("walls/outer");
    std::shared_ptr<MarkerTile> m_Marker = std::make_shared<MarkerTile>();
};

// World positions pass through float transforms and get a small tolerance, while cells are
// integers and are compared exactly elsewhere.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST_F(TilemapTest, SwapTileReplacesEveryOccurrenceAndStartsTheNewTiles) {
    // The last string is row y = 0 and the first is the top row, so the three walls lie at (1..3,
    // 1) and the floor surrounds them on the sides and below.
    Paint({"e###e", "eeeee"}, {{'#', m_EditorWall}, {'e', m_EditorFloor}});
    m_Map->SwapTile(m_EditorFloor.get(), m_Marker);

    // The seven 'e' cells in scan order: y rises slowest and x fastest, so the whole bottom row
    // comes before the two cells of the row above.
    const std::vector<glm::ivec3> floors{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}};
    ASSERT_EQ(m_Marker->startUps.size(), floors.size());
    // Refs turn false once their object is destroyed, which lets the end of the test check for
    // removal without touching dangling pointers.
    std::vector<engine::Ref<GameObject>> placed;
    for (size_t i = 0; i < floors.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::ivec3 cell = floors[i];
        EXPECT_EQ(m_Map->GetTile(cell), m_Marker.get());
        EXPECT_EQ(m_Map->GetSprite(cell), "floor/painted.svg");
        EXPECT_EQ(m_Marker->startUps[i].cell, cell) << "start-ups run in scan order";
        GameObject* object = m_Marker->startUps[i].placed;
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object, m_Map->GetInstantiatedObject(cell));
        // The placed object hangs under the map's own object and sits at the centre of its cell,
        // not at the corner that CellToWorld gives.
        EXPECT_EQ(object->transform().parent(), &m_MapObject->transform());
        ExpectNear(object->transform().position(), m_Map->GetCellCenterWorld(cell));
        placed.emplace_back(object);
    }
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(m_Map->GetTile({x, 1, 0}), m_EditorWall.get());

    // Swapped to the rule tile, the walls join up with each other.
    m_Map->SwapTile(m_EditorWall.get(), m_Wall);
    const std::pair<const char*, float> walls[] = {
        {"walls/end.svg", 270}, {"walls/straight.svg", 270}, {"walls/end.svg", 90}};
    // The table is indexed by x - 1. The left end has its neighbour on the right and is turned 270
    // degrees; the right end is the mirrored case at 90.
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(m_Map->GetSprite({x, 1, 0}), walls[x - 1].first) << x;
        EXPECT_EQ(m_Map->FindCell({x, 1, 0})->data.rotation, walls[x - 1].second) << x;
    }
    EXPECT_EQ(m_Marker->startUps.size(), floors.size()) << "cells that were not swapped do not start again";

    // Swapping the marker away removes its objects at the end of the frame.
    m_Map->SwapTile(m_Marker.get(), nullptr);
    // Ten cells were painted; swapping the seven markers to null empties them and leaves the three
    // walls.
    EXPECT_EQ(m_Map->tileCount(), 3);
    // Destruction is deferred, so the Refs may be checked only after this frame has run.
    m_World.Frame();
    for (const auto& ref : placed) EXPECT_FALSE(ref);
}

TEST_F(TilemapTest, ABatchStartsEachPlacedCellOnceInScanOrderWhetherCloseTogetherOrFarApart) {
    // Feeds the same checks with cells in a small area and cells spread over a huge one, so start
    // order and the handling of repeats must not depend on the spacing.
    struct Batch {
        const char* what;
        std::vector<glm::ivec3> cells;  // as given, with a repeat
        std::vector<glm::ivec3> started;
    };
    const Batch batches[] = {
        {"close", {{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"far apart", {{900, 900, 0}, {-900, 5, 0}, {0, -900, 0}, {-900, 5, 0}}, {{0, -900, 0}, {-900, 5, 0}, {900, 900, 0}}},
    };
    for (const Batch& batch : batches) {
        SCOPED_TRACE(batch.what);
        // Both batches share one map and one marker tile. Without clearing the tiles and the
        // recorded calls, the second case would include results of the first.
        m_Map->ClearAllTiles();
        m_Marker->startUps.clear();
        std::vector<std::pair<glm::ivec3, std::shared_ptr<TileBase>>> tiles;
        for (const glm::ivec3& cell : batch.cells) tiles.emplace_back(cell, m_Marker);
        // The batch names one cell twice, yet three start-ups are expected from four entries. They
        // are ordered by y and then x, so (0, -900) comes before (-900, 5) although its x is
        // larger.
        m_Map->SetTiles(tiles);
        std::vector<glm::ivec3> started;
        for (const auto& call : m_Marker->startUps) started.push_back(call.cell);
        EXPECT_EQ(started, batch.started);
    }
}

TEST_F(TilemapTest, PlacedObjectsFollowTheirTileAndRuleTilesTurnThem) {
    std::shared_ptr<TileBase> post = Asset("objects/post");
    m_Map->SetTile({0, 0, 0}, post);
    // Held as a Ref because the next batch clears this cell and the object has to be seen
    // disappearing.
    engine::Ref<GameObject> first = m_Map->GetInstantiatedObject({0, 0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Post(Clone)");
    EXPECT_EQ(first->transform().localRotation(), 0.0f);
    // Placed as one batch, the left post's StartUp already sees its right neighbour and turns its object
    // like the rule it matches (turned 90 degrees clockwise).
    m_Map->SetTiles({{{0, 0, 0}, nullptr}, {{1, 0, 0}, post}, {{2, 0, 0}, post}});
    GameObject* left = m_Map->GetInstantiatedObject({1, 0, 0});
    ASSERT_NE(left, nullptr);
    // Rotations count counter-clockwise, so a quarter turn clockwise reads as 270. The lone post
    // above matched no turned rule and stayed at 0.
    EXPECT_EQ(left->transform().localRotation(), 270.0f);
    EXPECT_EQ(m_Map->GetSprite({1, 0, 0}), "objects/post_joined.svg");
    m_Map->SetTile({1, 0, 0}, m_Marker);
    // The old object still exists until the frame ends, so its address cannot have been reused and
    // comparing the pointers is meaningful.
    EXPECT_NE(m_Map->GetInstantiatedObject({1, 0, 0}), left) << "a new tile places its own object";
    m_World.Frame();
    EXPECT_FALSE(first);
    // What remains is the marker's object at (1, 0) and the post's at (2, 0); the objects of the
    // first post and the replaced left post are gone.
    EXPECT_EQ(m_MapObject->transform().childCount(), 2);
}

TEST_F(TilemapTest, ANeighbourThatChangesTheRuleObjectReplacesIt) {
    RegisterTemplate("Prefabs/Tiles/Lamp", "Lamp");
    RegisterTemplate("Prefabs/Tiles/LampBase", "LampBase");
    std::shared_ptr<TileBase> lamp = Asset("objects/lamp");
    m_Map->SetTile({0, 0, 0}, lamp);
    // Taken before the neighbour arrives, to prove later that this very object was destroyed
    // rather than renamed.
    engine::Ref<GameObject> alone = m_Map->GetInstantiatedObject({0, 0, 0});
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->name, "Lamp(Clone)");
    m_Map->SetTile({0, 1, 0}, lamp);  // the lower lamp now matches the rule with its own object
    // The replacement is available straight after SetTile, while the old object lives on until the
    // frame below.
    GameObject* base = m_Map->GetInstantiatedObject({0, 0, 0});
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->name, "LampBase(Clone)");
    // The upper lamp has its neighbour below, not above, so it keeps the object of the plain tile.
    EXPECT_EQ(m_Map->GetInstantiatedObject({0, 1, 0})->name, "Lamp(Clone)");
    m_World.Frame();
    EXPECT_FALSE(alone);
}

TEST_F(TilemapTest, CellsAndWorldPositionsConvertBothWays) {
    // The level layout: the grid somewhere in the world, the map offset by (-0.5 w, 0.5 h) of a 6 x 4 level.
    m_GridObject->transform().SetPosition({10, -2, 0});
    // Grid and map offsets add up to put cell (0, 0) at world (7, 0). Cell (5, -4) therefore lands
    // at (12, -4).
    m_MapObject->transform().SetLocalPosition({-3, 2, 0});
    struct Corner { glm::ivec3 cell; glm::vec3 world; };
    const Corner corners[] = {{{0, 0, 0}, {7, 0, 0}}, {{-1, -1, 0}, {6, -1, 0}}, {{5, -4, 0}, {12, -4, 0}},
                              {{-3, 2, 0}, {4, 2, 0}}};
    for (const Corner& c : corners) {
        ExpectNear(m_Map->CellToWorld(c.cell), c.world);
        EXPECT_EQ(m_Map->WorldToCell(c.world), c.cell);
    }
    struct Point { glm::vec3 world; glm::ivec3 cell; };
    // These points need rounding down, not towards zero: 6.5 - 7 = -0.5 belongs to cell -1, and
    // 5.999 - 7 = -1.001 to cell -2. Truncation would give 0 and -1.
    const Point points[] = {{{6.5f, -0.5f, 0}, {-1, -1, 0}}, {{6.99f, -0.01f, 0}, {-1, -1, 0}},
                            {{5.999f, -1.001f, 0}, {-2, -2, 0}}, {{7.25f, 0.75f, 0}, {0, 0, 0}},
                            {{-20.0f, 30.5f, 0}, {-27, 30, 0}}};
    for (const Point& p : points) EXPECT_EQ(m_Map->WorldToCell(p.world), p.cell) << p.world.x << ", " << p.world.y;
    ExpectNear(m_Map->GetCellCenterWorld({-1, -1, 0}), {6.5f, -0.5f, 0});

    // Cells are now 0.5 wide and 2 high. Cell (1, -1) starts at 7 + 0.5 and 0 - 2, and the point
    // (7.4, -0.1) is 0.8 of a cell right and 0.05 of a cell down, giving (0, -1).
    m_Grid->SetCellSize({0.5f, 2.0f, 0.0f});
    ExpectNear(m_Map->CellToWorld({1, -1, 0}), {7.5f, -2.0f, 0});
    EXPECT_EQ(m_Map->WorldToCell({7.4f, -0.1f, 0}), glm::ivec3(0, -1, 0));
    // Turned and scaled, corners and centres still map back to their cells.
    m_GridObject->transform().SetRotation(90);
    m_GridObject->transform().SetLocalScale({2, 2, 1});
    for (int y = -6; y <= 6; ++y) {
        for (int x = -6; x <= 6; ++x) {
            const glm::ivec3 cell{x, y, 0};
            // A corner lies exactly on a cell edge, so a tiny float error from the turn would be
            // enough to floor it into the neighbouring cell. Centres have half a cell of slack.
            EXPECT_EQ(m_Map->WorldToCell(m_Map->CellToWorld(cell)), cell);
            EXPECT_EQ(m_Map->WorldToCell(m_Map->GetCellCenterWorld(cell)), cell);
        }
    }
}

TEST_F(TilemapTest, TheMapFollowsTheGridAboveItWhenMovedOrWhenGridsComeAndGo) {
    m_Grid->SetCellSize({2.0f, 2.0f, 0.0f});
    // Local positions leave out the transforms, so cell (1, 1) shows the size of the grid in use
    // directly. The test uses this to tell which grid the map follows.
    ExpectNear(m_Map->CellToLocal({1, 1, 0}), {2, 2, 0});
    GameObject* other = engine::CreateGameObject("OtherGrid");
    other->AddComponent<engine::Grid>()->SetCellSize({3.0f, 3.0f, 0.0f});
    m_MapObject->transform().SetParent(&other->transform(), false);
    // A grid remembered from before the move would still give 2 here.
    ExpectNear(m_Map->CellToLocal({1, 1, 0}), {3, 3, 0});
    // A grid put on the map's own object is nearer than its parent's.
    engine::Grid* own = m_MapObject->AddComponent<engine::Grid>();
    own->SetCellSize({0.5f, 0.5f, 0.0f});
    ExpectNear(m_Map->CellToLocal({1, 1, 0}), {0.5f, 0.5f, 0});
    engine::Destroy(own);
    // The component is removed by the frame, after which the lookup has to fall back to the
    // parent's grid with its size of 3.
    m_World.Frame();
    ExpectNear(m_Map->CellToLocal({1, 1, 0}), {3, 3, 0});
}

TEST_F(TilemapTest, BoundsGrowWithCellsAndCompressToTheOccupiedOnes) {
    m_Map->SetTile({2, 3, 0}, m_EditorFloor);
    m_Map->SetTile({-1, -2, 0}, m_EditorFloor);
    // Bounds are a lowest cell and a size. Columns -1 to 2 make 4, rows -2 to 3 make 6, and a flat
    // map is 1 deep.
    EXPECT_EQ(m_Map->cellBounds(), (engine::CellBounds{{-1, -2, 0}, {4, 6, 1}}));
    m_Map->SetTile({2, 3, 0}, nullptr);
    EXPECT_EQ(m_Map->size(), glm::ivec3(4, 6, 1)) << "bounds keep emptied cells until compressed";
    m_Map->CompressBounds();
    EXPECT_EQ(m_Map->cellBounds(), (engine::CellBounds{{-1, -2, 0}, {1, 1, 1}}));
    m_Map->EncloseBounds({{0, -4, 0}, {6, 4, 1}});
    // The added area spans columns 0 to 5 and rows -4 to -1. Joined with the occupied cell (-1,
    // -2), that gives 7 columns and 4 rows.
    EXPECT_EQ(m_Map->cellBounds(), (engine::CellBounds{{-1, -4, 0}, {7, 4, 1}}));
    const std::vector<glm::ivec3> all = m_Map->cellBounds().AllPositionsWithin();
    // 7 x 4 x 1 cells, with x running fastest: index 1 is one step right and index 7 starts the
    // next row. The last cell is one short of position plus size.
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all[0], glm::ivec3(-1, -4, 0));
    EXPECT_EQ(all[1], glm::ivec3(0, -4, 0));
    EXPECT_EQ(all[7], glm::ivec3(-1, -3, 0));
    EXPECT_EQ(all.back(), glm::ivec3(5, -1, 0));
    m_Map->ClearAllTiles();
    EXPECT_TRUE(m_Map->cellBounds().empty());
    EXPECT_FALSE(m_Map->HasTile({-1, -2, 0}));
}

TEST_F(TilemapTest, CellColourHoldsUntilAnotherTileIsPlaced) {
    Paint({"##"}, {{'#', m_Wall}});
    const engine::Color paint = engine::Color::FromBytes(46, 196, 182);
    const uint64_t before = m_Map->version();
    m_Map->SetColor({0, 0, 0}, paint);
    EXPECT_GT(m_Map->version(), before);
    m_Map->SetTile({1, 0, 0}, nullptr);  // the neighbour refresh keeps a set colour
    // The sprite has changed from an end to a single piece, which proves that the refresh ran and
    // that the colour survived it.
    EXPECT_EQ(m_Map->GetSprite({0, 0, 0}), "walls/single.svg");
    EXPECT_EQ(m_Map->GetColor({0, 0, 0}), paint);
    m_Map->SetTile({0, 0, 0}, m_EditorFloor);
    EXPECT_EQ(m_Map->GetColor({0, 0, 0}), engine::Color::White());
    // Colouring an empty cell must not create a tile there.
    m_Map->SetColor({5, 5, 0}, paint);
    EXPECT_FALSE(m_Map->HasTile({5, 5, 0}));
}

TEST_F(TilemapTest, RendererGivesEachSpriteItsWorldPlacementAndColour) {
    auto* renderer = m_MapObject->AddComponent<engine::TilemapRenderer>();
    m_GridObject->transform().SetPosition({1, 1, 0});
    m_GridObject->transform().SetLocalScale({2, 2, 1});
    auto blank = std::make_shared<engine::Tile>();  // no sprite: nothing to draw
    // The top row is written first, so the blank tile is at (1, 1) and the walls form an L around
    // it, with the corner at (0, 0).
    Paint({"#b", "##"}, {{'#', m_Wall}, {'b', blank}});
    const engine::Color paint(0.5f, 1.0f, 1.0f);
    m_Map->SetColor({0, 0, 0}, paint);
    // This overload without a cell tints the whole map and is multiplied with the colours of the
    // cells.
    m_Map->SetColor(engine::Color(1.0f, 0.5f, 1.0f, 0.5f));

    // Copies the values out of the callback so that they can be checked after the walk has
    // finished.
    struct Seen { glm::vec3 center; glm::vec2 size; float rotation; std::string sprite; engine::Color color; };
    std::vector<Seen> seen;
    renderer->ForEachTileDraw([&](const engine::TilemapRenderer::TileDraw& d) {
        seen.push_back({d.center, d.size, d.rotation, d.sprite, d.color});
    });
    ASSERT_EQ(seen.size(), 3u);
    ExpectNear(seen[0].center, {2, 2, 0});  // cell (0, 0) at twice the size
    EXPECT_EQ(seen[0].size, glm::vec2(2, 2));
    EXPECT_EQ(seen[0].sprite, "walls/corner.svg");
    // Component by component: red 0.5 x 1, green 1 x 0.5, blue 1 x 1, alpha 1 x 0.5.
    EXPECT_EQ(seen[0].color, (engine::Color(0.5f, 0.5f, 1.0f, 0.5f)));
    // Cell (1, 0) has its centre at local (1.5, 0.5); doubled and moved by the grid's (1, 1) this
    // is (4, 2).
    ExpectNear(seen[1].center, {4, 2, 0});
    EXPECT_EQ(seen[1].sprite, "walls/end.svg");
    EXPECT_EQ(seen[1].rotation, 90.0f);
    ExpectNear(seen[2].center, {2, 4, 0});
    EXPECT_TRUE(renderer->IsVisible());
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible());
}
