// The tile catalogue: lookups by editor tile and by kind, and the shipped catalogue's coverage and tiles.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/level/FillableRuleTile.h"
#include "puzzle/level/OverrideWallRuleTile.h"
#include "puzzle/level/TilePrefabPairConfigures.h"

#include "engine/base/Log.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/TiledLoader.h"

#include <filesystem>
#include <fstream>

namespace level_test {
namespace {
using namespace Kelvo::Trezmo;
using Level::TilePrefabPair;
using Level::TilePrefabPairConfigures;
using Tiles::WorldTileType;

// A catalogue pairs an editor tile and a cell kind with the runtime tile and object template that
// take their place in play. Small hand-made catalogues pin the lookup rules, then the shipped one
// is checked entry by entry against the cell kinds, and the editor tileset against the same kinds.
// The last test writes its own JSON file to show which entries are dropped, which are kept with a
// fallback, and what gets logged.
TEST(TilePrefabPairConfigures, FirstEntryAnswersAndUnlistedTilesGetNothing) {
    auto a = std::make_shared<engine::Tile>();
    auto b = std::make_shared<engine::Tile>();
    auto shown = std::make_shared<engine::Tile>();
    auto unlisted = std::make_shared<engine::Tile>();
    TilePrefabPairConfigures catalogue;
    // Tile a stands in two entries and SPIKE in two others that overlap with them. Looking up a
    // must stop at "first", and looking up SPIKE must skip that entry and stop at "second" without
    // reaching "third".
    catalogue.m_Pairs = {{WorldTileType::WALL, a, shown, nullptr, "first"},
                         {WorldTileType::SPIKE, a, a, nullptr, "second"},
                         {WorldTileType::SPIKE, b, b, nullptr, "third"}};
    ASSERT_TRUE(catalogue.GetTilePairByEditorTile(a.get()));
    EXPECT_EQ(catalogue.GetTilePairByEditorTile(a.get())->objectTemplateName, "first");
    EXPECT_EQ(catalogue.GetRuntimeTileByEditorTile(a.get()), shown);
    EXPECT_EQ(catalogue.GetTilePairByType(WorldTileType::SPIKE)->objectTemplateName, "second");
    EXPECT_FALSE(catalogue.GetTilePairByEditorTile(unlisted.get()));
    EXPECT_EQ(catalogue.GetRuntimeTileByEditorTile(unlisted.get()), nullptr);
    EXPECT_FALSE(catalogue.GetTilePairByType(WorldTileType::DEATH_ZONE));
    EXPECT_FALSE(catalogue.GetTilePairByEditorTile(nullptr)) << "no entry has an empty editor tile";
    // An empty editor tile is compared like any other pointer, so a null lookup finds nothing
    // until an entry with a null tile exists.
    catalogue.m_Pairs.push_back({WorldTileType::DEATH_ZONE, nullptr, nullptr, nullptr, "empty"});
    EXPECT_EQ(catalogue.GetTilePairByEditorTile(nullptr)->objectTemplateName, "empty") << "empty matches empty";
}

TEST_F(LevelFixture, ShippedCatalogueCoversEveryKindWithItsEditorTileRuntimeTileAndTemplate) {
    const auto catalogue = ShippedCatalogue();
    ASSERT_EQ(catalogue->Pairs().size(), static_cast<size_t>(Tiles::WORLD_TILE_TYPE_COUNT));
    for (int v = 0; v < Tiles::WORLD_TILE_TYPE_COUNT; ++v) {
        // The entry's position must equal the numeric value of its kind, so reordering the shipped
        // file or the enum on its own fails here.
        const TilePrefabPair& pair = catalogue->Pairs()[static_cast<size_t>(v)];
        const auto type = static_cast<WorldTileType>(v);
        SCOPED_TRACE(Tiles::WorldTileTypeName(type));
        EXPECT_EQ(pair.type, type);
        ASSERT_NE(pair.editorTile, nullptr);
        EXPECT_EQ(pair.editorTile->name, std::string("editor/") + Tiles::WorldTileTypeName(type));
        ASSERT_NE(pair.runtimeTile, nullptr);
        // Walls and spikes have runtime tiles of their own; the remaining kinds all sit on a
        // paintable floor rule tile, teleports and cannons included.
        if (type == WorldTileType::WALL) {
            EXPECT_NE(dynamic_cast<Level::OverrideWallRuleTile*>(pair.runtimeTile.get()), nullptr);
        } else if (type == WorldTileType::SPIKE) {
            EXPECT_EQ(pair.runtimeTile->name, "hazards/spike_block");
        } else {
            EXPECT_NE(dynamic_cast<Level::FillableRuleTile*>(pair.runtimeTile.get()), nullptr);
        }
        EXPECT_EQ(pair.objectTemplateName.rfind("Prefabs/Tiles/", 0), 0u);
    }
    EXPECT_EQ(catalogue->GetTilePairByType(WorldTileType::CANNON_FIRE_RIGHT)->objectTemplateName,
              "Prefabs/Tiles/CannonFireRight");
    EXPECT_EQ(catalogue->GetTilePairByType(WorldTileType::TELEPORT_HORIZONTAL_7)->objectTemplateName,
              "Prefabs/Tiles/TeleportHorizontal7");
}

TEST_F(LevelFixture, EditorTilesetIdsAreTheKindsTheLoaderPaints) {
    const std::string file = std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels/editor_tiles.tsj";
    const auto tileset = engine::TiledLoader::ReadTileset(file);
    ASSERT_TRUE(tileset) << tileset.error;
    ASSERT_EQ(tileset.tileset->tileCount, static_cast<uint32_t>(Tiles::WORLD_TILE_TYPE_COUNT));
    // The tile id is cast straight to a cell kind, so the order in the tileset must follow the
    // enum. The name property is the second witness: it has to match the kind's name and also lead
    // to a loadable editor tile.
    for (const engine::TiledTile& tile : tileset.tileset->tiles) {
        const engine::TiledProperty* name = tile.FindProperty("name");
        ASSERT_NE(name, nullptr) << tile.id;
        EXPECT_STREQ(Tiles::WorldTileTypeName(static_cast<WorldTileType>(tile.id)), name->value.c_str());
        EXPECT_NE(engine::TileAssets::Load("editor/" + name->value), nullptr);
    }
}

TEST_F(LevelFixture, CatalogueFileEntriesThatCannotBeUsedAreLeftOutWithAReason) {
    const std::string dir = std::string(TREZMO_BINARY_DIR) + "/level-test-catalogue";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/catalogue.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded. Of the four entries, LAVA is an unknown kind and SPIKE names a tile
    // that does not exist; WALL and DEATH_ZONE remain, as entries 0 and 1.
    std::ofstream(path) << R"({"pairs": [
        {"type": "WALL", "editorTile": "editor/WALL", "runtimeTile": "walls/soft",
         "objectTemplate": "Prefabs/Tiles/Wall"},
        {"type": "LAVA", "editorTile": "editor/WALL"},
        {"type": "SPIKE", "editorTile": "editor/NO_SUCH_TILE"},
        {"type": "DEATH_ZONE", "editorTile": "editor/DEATH_ZONE", "objectTemplate": ""}]})";
    const auto catalogue = TilePrefabPairConfigures::LoadFromFile(path);
    // The checks below index entry 1, so a wrong count has to end the test here.
    ASSERT_EQ(catalogue->Pairs().size(), 2u);
    EXPECT_EQ(catalogue->Pairs()[1].runtimeTile, catalogue->Pairs()[1].editorTile)
        << "no runtime tile: the editor tile stays";
    EXPECT_EQ(catalogue->Pairs()[1].ResolveObjectTemplate(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("names no cell kind (\"LAVA\")", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("(SPIKE) has a tile that cannot be loaded", engine::LogLevel::Error));

    // A missing file still gives a catalogue object, just without entries, so the result can be
    // used without a null check.
    EXPECT_TRUE(TilePrefabPairConfigures::LoadFromFile(dir + "/missing.json")->Pairs().empty());
    EXPECT_TRUE(engine::Log::Contains("missing.json: file not found", engine::LogLevel::Error));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace level_test
