// The shipped level maps as the level template loader reads them: every one loads, painted with editor tiles only.
#include "tests/puzzle/level/LevelFixture.h"

#include "puzzle/level/LevelPrefabLoader.h"

#include "engine/object/Objects.h"
#include "engine/tilemap/TiledLoader.h"

#include <filesystem>
#include <regex>

namespace level_test {
namespace {
using namespace Kelvo::Trezmo;

// Each map file is read twice, once through the level template loader and once directly as a Tiled
// map, and the two results are compared. The template is instantiated, its tilemap's cell count
// and size are checked against the raw file, and its tiles are checked for editor names. The
// loader's directory has to be set before the first load.
TEST_F(LevelFixture, EveryShippedMapBecomesALevelTemplatePaintedWithEditorTiles) {
    const std::string folder = std::string(TREZMO_ASSET_DIR) + "/Prefabs/Levels";
    Level::LevelPrefabLoader::SetDirectory(folder);
    const std::regex name(R"(level_(\d+)_(\d)\.tmj)");
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        // The folder also holds files that are not maps, such as the editor tileset, and these are
        // skipped.
        if (!std::regex_match(file, m, name)) continue;
        SCOPED_TRACE(file);
        const std::string path = Level::LevelLoader::LevelPath(std::stoi(m[1]), std::stoi(m[2]));
        engine::PrefabPtr prefab = Level::LevelPrefabLoader::Load(path);
        ASSERT_NE(prefab, nullptr) << Level::LevelPrefabLoader::FailureReason(path);
        engine::GameObject* level = engine::Instantiate(prefab);
        auto* map = level->GetComponentInChildren<engine::Tilemap>();
        ASSERT_NE(map, nullptr);
        const std::optional<engine::TiledMap> tiled = engine::TiledLoader::LoadMap(entry.path().string());
        ASSERT_TRUE(tiled);
        EXPECT_EQ(map->tileCount(), static_cast<int>(tiled->layers.front().OccupiedCells().size()));
        EXPECT_EQ(map->size(), glm::ivec3(tiled->width, tiled->height, 1));
        map->ForEachCell([&](const engine::TilemapCell& cell) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            EXPECT_EQ(cell.tile->name.rfind("editor/", 0), 0u) << cell.tile->name;
        });
        engine::Destroy(level);
        ++maps;
    }
    Step();
    // Without a lower bound the test would pass on a folder where no file name matched.
    EXPECT_GE(maps, 90);
}

} // namespace
} // namespace level_test
