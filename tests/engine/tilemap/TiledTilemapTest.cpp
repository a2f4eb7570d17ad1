// Painting a Tiled layer into a tile map through the tile assets its tiles name.
#include "engine/base/Log.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/TiledLoader.h"
#include "engine/tilemap/TiledTilemap.h"
#include "tests/engine/tilemap/ScratchDir.h"
#include "tests/engine/tilemap/TileWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::TileAssets;
using tilemap_test::Fixture;

namespace {

// Loads the fixture map, as it stands or with cells changed, and paints its first layer into the
// tile map of a TileWorld. Cells keep the loader's numbering, with the top row at y = -1. Each gid
// leads to a tile whose "tile" property names an asset, which is looked up through TileAssets in
// the folder the base class has set. A layer with a tile that leads to no asset must leave the map
// empty.
class TiledTilemapTest : public tilemap_test::TileWorld {};

} // namespace

TEST_F(TiledTilemapTest, PaintsEveryCellWithTheAssetItsTileNames) {
    std::optional<engine::TiledMap> map = engine::TiledLoader::LoadMap(Fixture("level.tmj").string());
    ASSERT_TRUE(map.has_value());
    ASSERT_TRUE(engine::TiledTilemap::Paint(*map, map->layers[0], *m_Map));
    EXPECT_EQ(m_Map->tileCount(), 23);
    // Bounds are a corner and a size: y starts at -4 and spans 4 rows, so it ends at -1.
    EXPECT_EQ(m_Map->cellBounds(), (engine::CellBounds{{0, -4, 0}, {6, 4, 1}}));
    struct Case { glm::ivec3 cell; const char* asset; };
    const Case cases[] = {{{0, -1, 0}, "editor/wall"}, {{1, -2, 0}, "editor/start"}, {{4, -2, 0}, "editor/coin_hint"},
                          {{2, -3, 0}, "editor/floor"}, {{4, -3, 0}, "editor/cannon"}, {{5, -4, 0}, "editor/wall"}};
    // Pointers are compared, so the map must hold the very object that Load returns for the name,
    // not an equal one.
    for (const Case& c : cases) EXPECT_EQ(m_Map->GetTile(c.cell), TileAssets::Load(c.asset).get()) << c.asset;
    EXPECT_FALSE(m_Map->HasTile({3, -4, 0}));
    EXPECT_EQ(m_Map->GetSprite({1, -2, 0}), "editor/start.svg");
}

TEST_F(TiledTilemapTest, BoundsSpanTheWholeLayerEvenWithEmptyEdges) {
    tilemap_test::ScratchDir dir;
    std::filesystem::copy_file(Fixture("editor.tsj"), dir / "editor.tsj");
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(tilemap_test::ReadFile(Fixture("level.tmj")));
    // Empty the top row and the right column.
    for (int i = 0; i < 6; ++i) json["layers"][0]["data"][i] = 0;
    // The last column is entry r * 6 + 5, that is 5, 11, 17 and 23; the first of these was already
    // cleared with the top row.
    for (int r = 0; r < 4; ++r) json["layers"][0]["data"][r * 6 + 5] = 0;
    tilemap_test::WriteFile(dir / "edges.tmj", json.dump());
    std::optional<engine::TiledMap> map = engine::TiledLoader::LoadMap(dir / "edges.tmj");
    ASSERT_TRUE(map.has_value());
    ASSERT_TRUE(engine::TiledTilemap::Paint(*map, map->layers[0], *m_Map));
    // Of 24 cells, 6 go with the top row, 3 more with the right column, and one was empty before,
    // which leaves 14.
    EXPECT_EQ(m_Map->tileCount(), 14);
    EXPECT_EQ(m_Map->cellBounds(), (engine::CellBounds{{0, -4, 0}, {6, 4, 1}}));
    m_Map->CompressBounds();
    // Compressing drops the cleared row y = -1 and column x = 5, leaving 5 x 3 cells from the same
    // corner.
    EXPECT_EQ(m_Map->cellBounds(), (engine::CellBounds{{0, -4, 0}, {5, 3, 1}}));
}

TEST_F(TiledTilemapTest, PaintsNothingWhenATileNamesNoUsableAsset) {
    tilemap_test::ScratchDir dir;
    std::filesystem::copy_file(Fixture("editor.tsj"), dir / "editor.tsj");
    const nlohmann::ordered_json fixture = nlohmann::ordered_json::parse(tilemap_test::ReadFile(Fixture("level.tmj")));
    struct Case { const char* name; uint32_t gid; const char* reason; };
    const Case cases[] = {
        {"unnamed", 5, "gid 5 at cell (2, -2) of layer 'Level' has no \"tile\" property naming its tile asset"},
        {"missing", 6, "gid 6 at cell (2, -2) of layer 'Level' names tile asset \"editor/coin_hint\""},
    };
    TileAssets::Register("editor/coin_hint", nullptr);  // the name now stands for no asset
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::ordered_json changed = fixture;
        // Entry 8 is column 2 of row 1, which the loader turns into cell (2, -2), the one the
        // messages name.
        changed["layers"][0]["data"][8] = c.gid;
        const std::string path = dir / (std::string(c.name) + ".tmj");
        tilemap_test::WriteFile(path, changed.dump());
        std::optional<engine::TiledMap> map = engine::TiledLoader::LoadMap(path);
        // Both gids lie inside a tileset, so the map itself loads and the refusal has to come from
        // Paint.
        ASSERT_TRUE(map.has_value());
        engine::Log::ClearCaptured();
        EXPECT_FALSE(engine::TiledTilemap::Paint(*map, map->layers[0], *m_Map));
        EXPECT_TRUE(engine::Log::Contains("Tiled map " + path + ": " + c.reason, engine::LogLevel::Error))
            << (engine::Log::Captured().empty() ? "no log line" : engine::Log::Captured().back().text);
        // The other cells name usable assets, so a count of 0 shows that nothing is painted before
        // the bad tile is found.
        EXPECT_EQ(m_Map->tileCount(), 0);
        EXPECT_TRUE(m_Map->cellBounds().empty());
    }
}
