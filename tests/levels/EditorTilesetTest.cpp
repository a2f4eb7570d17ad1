// The editor tileset: one tile per cell kind, id = kind value, named after the kind, with its editor icon.
#include "tests/levels/LevelFixtures.h"
#include "puzzle/rules/CellRules.h"

#include "engine/tilemap/TiledLoader.h"

#include <gtest/gtest.h>

TEST(EditorTileset, HasOneTilePerKindNamedAndDrawnAfterIt) {
    // The icons may not be drawn yet: the tileset must load all the same.
    const engine::TiledTilesetResult read =
        engine::TiledLoader::ReadTileset((levels_test::LevelsFolder() / "editor_tiles.tsj").string());
    ASSERT_TRUE(read) << read.error;
    const engine::TiledTileset& set = *read.tileset;
    EXPECT_EQ(set.name, "editor_tiles");
    EXPECT_EQ(set.tileCount, 33u);
    ASSERT_EQ(set.tiles.size(), 33u);
    for (int id = 0; id < levelcheck::kCellKindCount; ++id) {
        const auto kind = static_cast<levelcheck::CellKind>(id);
        const engine::TiledTile* tile = set.FindTile(static_cast<uint32_t>(id));
        ASSERT_NE(tile, nullptr) << id;
        const engine::TiledProperty* name = tile->FindProperty("name");
        ASSERT_NE(name, nullptr) << id;
        EXPECT_EQ(name->type, "string");
        EXPECT_EQ(name->value, levelcheck::CellRules::Name(kind));
        EXPECT_EQ(tile->image, "../../sprites/editor/" + levelcheck::CellRules::LowerName(kind) + ".svg");
        const engine::TiledProperty* asset = tile->FindProperty("tile");
        ASSERT_NE(asset, nullptr) << id;
        EXPECT_EQ(asset->value, std::string("editor/") + levelcheck::CellRules::Name(kind));
    }
}
