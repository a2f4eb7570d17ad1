// The tile map tests' world: grid, tile map and fixture tile assets.
#include "tests/engine/tilemap/TileWorld.h"

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/tilemap/TileAssets.h"
#include "tests/engine/tilemap/ScratchDir.h"

namespace tilemap_test {

// Builds the scene the tile map tests paint into and puts the shared state it touched back
// afterwards. The constructor saves the tile asset directory before pointing it at the fixtures,
// then hangs the map's object under the grid's. Paint turns characters into cells through a legend
// and hands them to the map in one call. The destructor restores the directory and sets the paths
// noted by RegisterTemplate to null.
TileWorld::TileWorld() : m_OldTileDir(engine::TileAssets::directory()) {
    engine::TileAssets::SetDirectory(Fixture("tiles").string());
    engine::Log::ClearCaptured();
    m_GridObject = engine::CreateGameObject("Grid");
    m_Grid = m_GridObject->AddComponent<engine::Grid>();
    m_MapObject = engine::CreateGameObject("Level");
    m_MapObject->transform().SetParent(&m_GridObject->transform(), false);
    m_Map = m_MapObject->AddComponent<engine::Tilemap>();
}

TileWorld::~TileWorld() {
    engine::TileAssets::SetDirectory(m_OldTileDir);
    // Other tests of the same run keep their own templates; only this test's paths are emptied again.
    for (const std::string& path : m_Templates) engine::Resources::Register(path, nullptr);
}

void TileWorld::RegisterTemplate(const std::string& path, const std::string& name) {
    engine::Resources::Register(path, engine::MakePrefab(name, [](engine::GameObject&) {}));
    m_Templates.push_back(path);
}

void TileWorld::Paint(const std::vector<std::string>& art,
                      const std::map<char, std::shared_ptr<engine::TileBase>>& legend) {
    std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> cells;
    const int rows = static_cast<int>(art.size());
    for (int r = 0; r < rows; ++r) {
        for (int x = 0; x < static_cast<int>(art[r].size()); ++x) {
            if (art[r][x] == '.') continue;
            auto it = legend.find(art[r][x]);
            // A failed ASSERT returns from Paint before SetTiles runs, so an unknown character
            // leaves the map as it was.
            ASSERT_NE(it, legend.end()) << "no tile for '" << art[r][x] << "'";
            // Rows are mirrored to make y grow upward: of three rows, r = 0 lands at y = 2 and r =
            // 2 at y = 0.
            cells.emplace_back(glm::ivec3(x, rows - 1 - r, 0), it->second);
        }
    }
    m_Map->SetTiles(cells);
}

std::shared_ptr<engine::TileBase> TileWorld::Asset(const std::string& name) {
    std::shared_ptr<engine::TileBase> tile = engine::TileAssets::Load(name);
    EXPECT_NE(tile, nullptr) << name;
    return tile;
}

} // namespace tilemap_test
