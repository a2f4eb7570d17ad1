// Level loader: stored position clamping, existence checks, the frames of a load, the grid it builds, the win
// countdown, and maps that are missing or unreadable.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/level/WorldTileUtils.h"
#include "puzzle/tiles/Coin.h"
#include "puzzle/tiles/FillableTile.h"

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace level_test {
namespace {
using namespace Kelvo::Trezmo;
using Tiles::WorldTileType;

// Out-of-range positions are pulled to the nearest valid one: level 0 becomes 1 and variant 5
// becomes 2. The existence check does no such clamping, so it denies (0, 5) although loading that
// stored position works.
TEST_F(LevelFixture, StoredLevelZeroAndVariantFiveLoadLevelOneVariantTwo) {
    StorePosition(0, 5);
    ASSERT_EQ(Load(), true);
    // The parent of the map is the instantiated level template, so its name tells which map was
    // really loaded.
    EXPECT_EQ(loader->LevelMapHandler()->transform().parent()->gameObject().name, "level_1_2(Clone)");
    EXPECT_FALSE(loader->CheckIfLevelExist(0, 5)) << "the numbers are taken unchanged";
    EXPECT_TRUE(loader->CheckIfLevelExist(1, 2));
    EXPECT_FALSE(loader->CheckIfLevelExist(1, 3));
}

// The setup of Load() is repeated by hand because Load() steps two frames itself, which would hide
// the states between them that this test looks at.
TEST_F(LevelFixture, GridIsBuiltAtOnceTilesConfiguredNextFrameSuccessTheFrameAfter) {
    StorePosition(5, 0);
    manager = engine::CreateGameObject("GameManager")->AddComponent<GameManager>();
    manager->SetEnabled(false);
    loader = engine::CreateGameObject("LevelLoader")->AddComponent<Level::LevelLoader>();
    loader->m_TilePrefabPairConfigures = ShippedCatalogue();
    manager->m_LevelLoader = loader;
    int calls = 0;
    bool reported = false;
    // Counting the calls, and not just keeping the last result, lets the test notice a success
    // reported early or more than once. The captured locals outlive all the frames stepped here.
    loader->LoadLevel([&](bool ok) {
        ++calls;
        reported = ok;
    });

    ASSERT_NE(TileAt(1, 1), nullptr) << "the grid exists as soon as loading starts";
    EXPECT_EQ(loader->RemainingFillableCount(), 2);
    auto* start = At<Tiles::FillableTile>(1, 1);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->TriggerNeighbor(0), nullptr);
    // Right after LoadLevel the map still shows the tiles it was drawn with; the cell objects
    // exist, but the visible tiles are swapped only in the next frame.
    EXPECT_EQ(loader->LevelMapHandler()->GetTile(Cell(0, 0))->name, "editor/WALL");

    Step();
    EXPECT_EQ(loader->LevelMapHandler()->GetTile(Cell(0, 0))->name, "walls/soft") << "runtime tiles one frame later";
    EXPECT_EQ(loader->LevelMapHandler()->GetTile(Cell(1, 1))->name, "floor/paint");
    // Configuring the tiles and reporting success are separate steps, so after the first frame the
    // callback must still be waiting.
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(reported);
    Step(3);
    EXPECT_EQ(calls, 1) << "reported once";
}

TEST_F(LevelFixture, LevelIsCentredAndItsMapIsOneKinematicWallShape) {
    StorePosition(12, 0);  // 7 x 5
    ASSERT_EQ(Load(), true);
    engine::Tilemap* map = loader->LevelMapHandler();
    // The 7 x 5 map covers x 0 to 6 and y -5 to -1. Shifting it by half its width to the left and
    // half its height up puts the middle cell (3, -3) around the world origin.
    EXPECT_EQ(map->transform().parent()->localPosition(), glm::vec3(-3.5f, 2.5f, 0.0f));
    EXPECT_EQ(map->gameObject().layer(), engine::LayerMask::NameToLayer("Wall"));
    auto* body = map->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    Step();  // shapes are merged at the next physics step
    EXPECT_GT(map->GetComponent<engine::CompositeCollider2D>()->shapeCount(), 0);

    // The centre of the lone pillar (column 3, row 2) is solid wall; the floor beside it is not.
    const int wall = engine::LayerMask::GetMask("Wall");
    // The mask limits both queries to the wall layer, so objects on other layers cannot answer.
    // The second query shows that the merged shape follows the wall cells and does not simply fill
    // the outline of the map.
    EXPECT_NE(engine::Physics2D::OverlapPoint(glm::vec2(Centre(3, 2)), wall), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint(glm::vec2(Centre(2, 2)), wall), nullptr);
}

TEST_F(LevelFixture, EveryCellObjectAndCoinIsAChildOfTheMapAtItsCellCentre) {
    StorePosition(1, 2);
    ASSERT_EQ(Load(), true);
    engine::Transform* mapTransform = &loader->LevelMapHandler()->transform();
    int objects = 0;
    for (const auto& [cell, tile] : loader->Tiles()) {
        EXPECT_EQ(cell, tile->LocalPlace());
        EXPECT_EQ(cell.z, 0);
        EXPECT_EQ(tile->WorldLocation(), loader->LevelMapHandler()->CellToWorld(cell));
        engine::GameObject* go = tile->RefGameObject();
        // A fatal check, because the object is dereferenced on the next lines and a null would
        // crash the whole test program.
        ASSERT_NE(go, nullptr) << "every kind of this map has a template";
        EXPECT_EQ(go->transform().parent(), mapTransform);
        EXPECT_EQ(go->transform().position(), tile->WorldLocation() + glm::vec3(0.5f, 0.5f, 0.0f));
        ++objects;
    }
    // Without this count the loop above would also pass on an empty grid.
    EXPECT_EQ(objects, 24);
    const auto coins = engine::FindObjectsOfType<Tiles::Coin>();
    // Variant 2 places 2 + 3 = 5 coins.
    ASSERT_EQ(coins.size(), 5u);
    for (Tiles::Coin* coin : coins) {
        EXPECT_EQ(coin->transform().parent(), mapTransform);
        // Coins land on random cells, so no fixed positions can be expected. Going from position
        // to cell and back to the cell's centre checks each coin wherever it was placed.
        const glm::ivec3 cell = loader->LevelMapHandler()->WorldToCell(coin->transform().position());
        EXPECT_EQ(coin->transform().position(), loader->LevelMapHandler()->CellToWorld(cell) + glm::vec3(0.5f, 0.5f, 0))
            << "at its cell's centre";
    }
}

TEST_F(LevelFixture, PaintableCellsAreListedOnceInScanOrder) {
    StorePosition(4, 0);
    // Within a row the columns run from left to right, so the cells come as columns 1, 2 and 3.
    ASSERT_EQ(Load(), true);
    // Rows run from the lowest y upwards: the start row is the only paintable one.
    EXPECT_EQ(loader->RemainingFillableCells(), (std::vector<glm::ivec3>{Cell(1, 1), Cell(2, 1), Cell(3, 1)}));
    const auto walls = loader->GetWorldTileByType(WorldTileType::WALL);
    // Fatal on a wrong count, since front() and back() below may not be called on an empty vector.
    ASSERT_EQ(walls.size(), 14u);
    // Row 3 is y = -4, the lowest, and row 0 is y = -1, the highest. The scan therefore begins at
    // (0, -4) and ends at (4, -1).
    EXPECT_EQ(walls.front()->LocalPlace(), Cell(0, 3)) << "scan order starts at the lowest row";
    EXPECT_EQ(walls.back()->LocalPlace(), Cell(4, 0));
}

TEST_F(LevelFixture, CellsOutsideTheLevelEmptyOrNotCataloguedHaveNoWorldTile) {
    StorePosition(4, 0);
    auto catalogue = ShippedCatalogue();
    // The catalogue is read afresh by each ShippedCatalogue() call, so removing its death zone
    // entry here does not reach other tests.
    std::erase_if(catalogue->m_Pairs, [](const auto& pair) { return pair.type == WorldTileType::DEATH_ZONE; });
    ASSERT_EQ(Load(catalogue), true);
    EXPECT_NE(TileAt(1, 1), nullptr);
    EXPECT_EQ(TileAt(1, 2), nullptr) << "a death zone the catalogue does not list";
    EXPECT_EQ(TileAt(2, 2), nullptr) << "an empty cell of the map";
    EXPECT_EQ(TileAt(9, 1), nullptr) << "outside the map";
    // Rows of a map have y = -1 and below, so y = 5 lies above its top edge. The lookup answers
    // with an empty pointer instead of failing.
    EXPECT_EQ(loader->GetWorldTileByTilePos({0, 5, 0}), nullptr);
    EXPECT_TRUE(loader->GetWorldTileByType(WorldTileType::DEATH_ZONE).empty());
    EXPECT_EQ(loader->LevelMapHandler()->GetTile(Cell(1, 2))->name, "editor/DEATH_ZONE")
        << "an uncatalogued cell keeps its editor tile";
}

TEST_F(LevelFixture, OnlyPaintableCellIsTheStartCellWonByItsFirstPainting) {
    StorePosition(2, 0);
    ASSERT_EQ(Load(), true);
    // Loading does not paint the start cell: it still counts as open, and the level is not won
    // before anything has been painted.
    EXPECT_FALSE(loader->hasFillAllTiles());
    EXPECT_EQ(manager->state(), GameState::StartUp);
    loader->FillTileByPos(Cell(1, 1));
    EXPECT_TRUE(loader->hasFillAllTiles());
    // No frame is stepped in between, so painting the last cell moves the manager to Win within
    // the call itself. It works even though the manager component is disabled.
    EXPECT_EQ(manager->state(), GameState::Win);
}

// The map has two paintable cells. The first painting leaves 1, the second on the same cell still
// leaves 1, the wall changes nothing, and only Cell(2, 1) brings the count to 0 and wins.
TEST_F(LevelFixture, PaintingACellTwiceCountsItOnce) {
    StorePosition(5, 0);
    ASSERT_EQ(Load(), true);
    loader->FillTileByPos(Cell(1, 1));
    loader->FillTileByPos(Cell(1, 1));
    EXPECT_EQ(loader->RemainingFillableCount(), 1);
    EXPECT_NE(manager->state(), GameState::Win) << "a cell painted again is not the last cell";
    loader->FillTileByPos(Cell(0, 0));  // a wall: not in the list
    EXPECT_NE(manager->state(), GameState::Win);
    loader->FillTileByPos(Cell(2, 1));
    EXPECT_EQ(manager->state(), GameState::Win);
}

TEST_F(LevelFixture, MissingLevelIsReportedAndNothingIsBuilt) {
    StorePosition(77, 0);
    // Load() returns an optional, so this passes only if the callback was really called with
    // false. A callback that never came would give an empty optional, which is not equal to false.
    EXPECT_EQ(Load(), false);
    EXPECT_TRUE(engine::Log::Contains("Can not find level.", engine::LogLevel::Error));
    // A failed load leaves neither a map nor world tiles, so code that runs after it must expect a
    // null map handler.
    EXPECT_EQ(loader->LevelMapHandler(), nullptr);
    EXPECT_TRUE(loader->Tiles().empty());
}

TEST_F(LevelFixture, UnreadableMapIsReportedLikeAMissingLevelThenWhy) {
    StorePosition(13, 0);
    EXPECT_EQ(Load(), false);
    // A named copy keeps the lines alive, as the iterators below point into it.
    const std::vector<engine::LogLine> lines = engine::Log::Captured();
    auto missing =
        std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Can not find level."; });
    ASSERT_NE(missing, lines.end());
    // The reason must be the line directly after the general message. Both iterators are checked
    // against the end before they are dereferenced.
    ASSERT_NE(missing + 1, lines.end());
    EXPECT_EQ((missing + 1)->level, engine::LogLevel::Error);
    EXPECT_NE((missing + 1)->text.find("level_13_0.tmj"), std::string::npos) << (missing + 1)->text;
    // For the existence check a map that cannot be read counts as no level at all.
    EXPECT_FALSE(loader->CheckIfLevelExist(13, 0));
}

TEST_F(LevelFixture, MapsAreReadOnceAndExistenceAnsweredFromTheCache) {
    const std::string path = Level::LevelLoader::LevelPath(5, 0);
    // The path is a resource name without a file extension; level 5 and variant 0 form its last
    // part.
    EXPECT_EQ(path, "Prefabs/Levels/level_5_0");
    engine::PrefabPtr first = Level::LevelPrefabLoader::Load(path);
    ASSERT_NE(first, nullptr);
    // Comparing the pointers shows that the second call returns the same template and does not
    // build an equal one again.
    EXPECT_EQ(Level::LevelPrefabLoader::Load(path), first);
    EXPECT_EQ(Level::LevelPrefabLoader::Load("Prefabs/Tiles/Wall"), nullptr) << "not a level path";
    // A path that steps out through ".." is refused, although once resolved it would still end in
    // a level name.
    EXPECT_EQ(Level::LevelPrefabLoader::Load("Prefabs/Levels/../level_5_0"), nullptr);
    // An empty reason goes with a map that loaded, while a failed one keeps its text for later, as
    // the last check shows.
    EXPECT_TRUE(Level::LevelPrefabLoader::FailureReason(path).empty());
    EXPECT_EQ(Level::LevelPrefabLoader::Load("Prefabs/Levels/level_77_0"), nullptr);
    EXPECT_NE(Level::LevelPrefabLoader::FailureReason("Prefabs/Levels/level_77_0").find("no such map"),
              std::string::npos);
}

} // namespace
} // namespace level_test
