// LevelPrefabLoader: reading level maps once and building level templates that paint them with editor tiles.
#include "puzzle/level/LevelPrefabLoader.h"

#include "puzzle/level/WorldTileType.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/TileAssets.h"
#include "engine/tilemap/TiledLoader.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Kelvo::Trezmo::Level {
namespace {

// The editor tileset every level map paints with: its tile id k is the cell kind of value k.
constexpr const char* kEditorTileset = "editor_tiles";
constexpr const char* kEditorTilePrefix = "editor/";
constexpr const char* kUnderlaySprite = "sprites/tiles/floor/under.svg";
constexpr int kUnderlayOrder = -1;  // below the tile map (0), above the scene's background

struct CachedLevel {
    engine::PrefabPtr prefab;  // null when the map is missing or unreadable
    std::string error;
};

struct Cache {
    std::string directory = engine::Application::dataPath() + "/Prefabs/Levels";
    std::map<std::string, CachedLevel> levels;  // by resource path
};

Cache& State() {
    static Cache cache;
    return cache;
}

// The cells of the map's first tile layer as kinds; cells of other tilesets or ids are counted, not kept.
struct LevelCells {
    int width = 0;
    int height = 0;
    std::vector<std::pair<glm::ivec3, Tiles::WorldTileType>> cells;
    int foreign = 0;
};

LevelCells ReadCells(const engine::TiledMap& map) {
    LevelCells out;
    out.width = map.width;
    out.height = map.height;
    if (map.layers.empty()) return out;
    for (const engine::TiledCell& c : map.layers.front().OccupiedCells()) {
        const engine::TiledTileset* set = map.FindTileset(c.gid);
        std::optional<Tiles::WorldTileType> kind;
        if (set && set->name == kEditorTileset) kind = Tiles::WorldTileTypeFromValue(int64_t(c.gid) - set->firstGid);
        if (!kind) {
            ++out.foreign;
            continue;
        }
        out.cells.emplace_back(glm::ivec3(c.cell.x, c.cell.y, 0), *kind);
    }
    return out;
}

engine::PrefabPtr BuildPrefab(const std::string& name, std::shared_ptr<const LevelCells> level) {
    return engine::MakePrefab(name, [level](engine::GameObject& root) {
        root.AddComponent<engine::Grid>();
        engine::GameObject* child = engine::CreateGameObject(LevelPrefabLoader::LEVEL_MAP_NAME);
        child->transform().SetParent(&root.transform(), false);
        auto* tilemap = child->AddComponent<engine::Tilemap>();
        child->AddComponent<engine::TilemapRenderer>();
        // Tiles are looked up at each build, so a reloaded tile asset registry is always the one painted with.
        std::array<std::shared_ptr<engine::TileBase>, Tiles::WORLD_TILE_TYPE_COUNT> tiles;
        std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> batch;
        batch.reserve(level->cells.size());
        for (const auto& [cell, kind] : level->cells) {
            auto& tile = tiles[static_cast<std::size_t>(kind)];
            if (!tile) tile = engine::TileAssets::Load(std::string(kEditorTilePrefix) + Tiles::WorldTileTypeName(kind));
            if (tile) batch.emplace_back(cell, tile);
        }
        tilemap->SetTiles(batch);
        // Empty edges still count: the level is centred on its full map size.
        tilemap->EncloseBounds({{0, -level->height, 0}, {level->width, level->height, 1}});
        // The floor's ground under the whole map, below the tiles: rounded wall corners show it, not the scene.
        engine::GameObject* under = engine::CreateGameObject("Underlay");
        under->transform().SetParent(&root.transform(), false);
        const glm::vec2 size(static_cast<float>(level->width), static_cast<float>(level->height));
        under->transform().SetLocalPosition({0.5f * size.x, -0.5f * size.y, 0.0f});
        under->transform().SetLocalScale({size.x, size.y, 1.0f});
        auto* ground = under->AddComponent<engine::SpriteRenderer>();
        ground->SetSprite(std::string(kUnderlaySprite));
        ground->SetSortingOrder(kUnderlayOrder);
    });
}

CachedLevel Read(const std::string& name) {
    const std::string file = State().directory + "/" + name + ".tmj";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {nullptr, file + ": no such map"};
    engine::TiledMapResult result = engine::TiledLoader::ReadMap(file);
    if (!result) return {nullptr, result.error};
    if (result.map->layers.empty()) return {nullptr, file + ": the map has no tile layer"};
    auto cells = std::make_shared<const LevelCells>(ReadCells(*result.map));
    if (cells->foreign > 0)
        engine::Log::Warningf("Level map {}: {} cells use tiles outside the editor tileset \"{}\"; they stay empty",
                              file, cells->foreign, kEditorTileset);
    return {BuildPrefab(name, cells), ""};
}

} // namespace

engine::PrefabPtr LevelPrefabLoader::Load(const std::string& path) {
    const std::string prefix = LEVELS_PATH;
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return nullptr;
    const std::string name = path.substr(prefix.size());
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return nullptr;
    auto& levels = State().levels;
    auto it = levels.find(path);
    if (it == levels.end()) it = levels.emplace(path, Read(name)).first;
    return it->second.prefab;
}

std::string LevelPrefabLoader::FailureReason(const std::string& path) {
    auto it = State().levels.find(path);
    return it != State().levels.end() ? it->second.error : std::string{};
}

engine::PrefabPtr LevelPrefabLoader::MakePrefab(const std::string& name, const engine::TiledMap& map) {
    return BuildPrefab(name, std::make_shared<const LevelCells>(ReadCells(map)));
}

const std::string& LevelPrefabLoader::directory() { return State().directory; }

void LevelPrefabLoader::SetDirectory(const std::string& dir) {
    State().directory = dir;
    State().levels.clear();
}

void LevelPrefabLoader::ClearCache() { State().levels.clear(); }

} // namespace Kelvo::Trezmo::Level
