// A headless world holding a grid and a tile map, for the tile map tests.
#pragma once

#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/TileBase.h"
#include "engine/tilemap/Tilemap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace glm {
/// Cells print as (x, y, z) in test failures.
inline void PrintTo(const ivec3& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ", " << c.z << ")"; }
} // namespace glm

namespace tilemap_test {

/// The test's world with a "Grid" root object and a "Level" child carrying the tile map. Tile assets are read
/// from the fixtures' tiles/ folder.
class TileWorld : public ::testing::Test {
protected:
    TileWorld();
    ~TileWorld() override;

    /// Paints ASCII art, top row first, so that its bottom-left character is cell (0, 0); '.' stays empty.
    void Paint(const std::vector<std::string>& art, const std::map<char, std::shared_ptr<engine::TileBase>>& legend);
    /// A tile asset of the fixtures, failing the test when it does not load.
    static std::shared_ptr<engine::TileBase> Asset(const std::string& name);
    /// Registers an empty object template under a resource path for this test only.
    void RegisterTemplate(const std::string& path, const std::string& name);

    engine::World m_World{engine::WorldDef{.headless = true, .frameTime = 1.0 / 60.0, .seed = 1}};
    engine::GameObject* m_GridObject = nullptr;
    engine::Grid* m_Grid = nullptr;
    engine::GameObject* m_MapObject = nullptr;
    engine::Tilemap* m_Map = nullptr;

private:
    std::string m_OldTileDir;
    std::vector<std::string> m_Templates;
};

} // namespace tilemap_test
