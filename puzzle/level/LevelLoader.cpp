// LevelLoader: the three-step loading routine, the coin placement and the countdown of cells to paint.
#include "puzzle/level/LevelLoader.h"

#include "core/Consts.h"
#include "core/Logger.h"
#include "core/PrefsUtils.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/level/WorldTileUtils.h"
#include "puzzle/tiles/BaseTileBehaviour.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"

#include <fmt/format.h>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace Kelvo::Trezmo::Level {
namespace {

constexpr glm::vec3 kCellCentre{0.5f, 0.5f, 0.0f};

} // namespace

std::string LevelLoader::LevelPath(int level, int variant) {
    return fmt::format(fmt::runtime(LEVEL_PATH_FORMAT), level, variant);
}

int LevelLoader::StoredVariant() {
    const int stored = PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::DEFAULT_CURRENT_LEVEL_SUFFIX);
    return std::clamp(stored, 0, 2);
}

void LevelLoader::LoadLevel(std::function<void(bool)> onLoaded) { StartRoutine(DoLoadLevel(std::move(onLoaded))); }

engine::GameObject* LevelLoader::LoadLevelFromPrefab() {
    const int level = std::max(1, PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL, Consts::DEFAULT_CURRENT_LEVEL));
    const std::string path = LevelPath(level, StoredVariant());
    engine::PrefabPtr prefab = engine::Resources::Load(path);
    if (!prefab) {
        Logger::e("Can not find level.");
        // A map that exists but cannot be read says why, so a broken file is not mistaken for a missing one.
        const std::string reason = LevelPrefabLoader::FailureReason(path);
        if (!reason.empty()) engine::Log::Errorf("Level {} could not be read: {}", path, reason);
        return nullptr;
    }
    return engine::Instantiate(prefab);
}

bool LevelLoader::CheckIfLevelExist(int levelIndex, int levelSuffix) const {
    return engine::Resources::Load(LevelPath(levelIndex, levelSuffix)) != nullptr;
}

engine::Routine LevelLoader::DoLoadLevel(std::function<void(bool)> onLoaded) {
    // Step 1, at once: the grid of world tiles and the cell objects.
    m_FillableTilePositionList = Kelvo::List<glm::ivec3>();
    engine::GameObject* level = LoadLevelFromPrefab();
    if (level == nullptr) {
        if (onLoaded) onLoaded(false);
        co_return;
    }
    BuildGrid(*level);
    if (!m_LevelMap) {
        engine::Log::Errorf("Level template \"{}\" holds no tile map; nothing to play.", level->name);
        if (onLoaded) onLoaded(false);
        co_return;
    }
    co_await engine::NextFrame{};

    // Step 2: every cell exists, so tiles may look at any neighbour while they configure.
    SwapRuntimeTiles();
    ConfigureTiles();
    GenerateCoins();
    co_await engine::NextFrame{};

    // Step 3.
    if (onLoaded) onLoaded(true);
}

const TilePrefabPairConfigures& LevelLoader::Catalogue() {
    if (!m_TilePrefabPairConfigures.get()) {
        engine::Log::Error("LevelLoader has no tile catalogue; the shipped catalogue is read instead.");
        m_TilePrefabPairConfigures = TilePrefabPairConfigures::LoadDefault();
    }
    return *m_TilePrefabPairConfigures.get();
}

void LevelLoader::BuildGrid(engine::GameObject& level) {
    m_Grid = level.GetComponentInChildren<engine::Grid>(true);
    m_GridInformation = level.GetComponentInChildren<GridInformation>(true);
    m_LevelMap = level.GetComponentInChildren<engine::Tilemap>(true);
    m_Tiles = Kelvo::Dict<glm::ivec3, Tiles::WorldTilePtr, CellLess>();
    m_TileIndex.Clear();
    engine::Tilemap* map = m_LevelMap.get();
    if (map == nullptr) return;
    m_LevelMapTrans = &map->transform();
    engine::GameObject& mapObject = map->gameObject();

    // One merged, kinematic shape on "Wall": what the character's wall test sees.
    const int wallLayer = engine::LayerMask::NameToLayer("Wall");
    if (wallLayer >= 0) mapObject.SetLayer(wallLayer);
    else engine::Log::Error("Physics layer \"Wall\" is not registered; the level map stays on \"Default\".");
    auto* body = mapObject.GetComponent<engine::Rigidbody2D>();
    if (body == nullptr) body = mapObject.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSimulated(true);
    // Marked before it wakes, so it never builds a shape per wall cell only to drop them for the composite.
    mapObject.AddComponentWith<engine::TilemapCollider2D>([](engine::TilemapCollider2D& c) { c.SetUsedByComposite(true); });
    mapObject.AddComponent<engine::CompositeCollider2D>();

    const glm::ivec3 size = map->size();
    level.transform().SetLocalPosition({-0.5f * static_cast<float>(size.x), 0.5f * static_cast<float>(size.y), 0.0f});

    const TilePrefabPairConfigures& catalogue = Catalogue();
    // Templates are looked up once per catalogue entry, and the map's placement once for the whole grid.
    std::vector<engine::PrefabPtr> templates(catalogue.Pairs().size());
    std::vector<bool> resolved(catalogue.Pairs().size(), false);
    const glm::mat4 mapToWorld = m_LevelMapTrans->localToWorld();
    const glm::vec3 cellSize = map->cellSize();
    for (const glm::ivec3& position : map->cellBounds().AllPositionsWithin()) {
        const glm::ivec3 cell(position.x, position.y, 0);
        const engine::TileBase* editorTile = map->GetTile(cell);
        if (editorTile == nullptr) continue;
        const TilePrefabPair* pair = catalogue.FindByEditorTile(editorTile);
        if (pair == nullptr) continue;
        const auto entry = static_cast<std::size_t>(pair - catalogue.Pairs().data());
        if (!resolved[entry]) {
            templates[entry] = pair->ResolveObjectTemplate();
            resolved[entry] = true;
        }
        // The same product as Tilemap::CellToWorld, without finding the grid and the map's matrix for every cell.
        const glm::vec3 corner(mapToWorld * glm::vec4(engine::Grid::CellToLocal(cell, cellSize), 1.0f));
        engine::GameObject* object = nullptr;
        if (templates[entry])
            object = engine::Instantiate(templates[entry], m_LevelMapTrans.get(), corner + kCellCentre);
        if (m_Tiles.Add(cell, std::make_shared<Tiles::WorldTile>(cell, corner, pair->type, object)))
            m_TileIndex.Set(cell, m_Tiles.Count() - 1);
        if (Tiles::WorldTileUtils::IsFillableTile(pair->type)) m_FillableTilePositionList.Add(cell);
    }
}

void LevelLoader::SwapRuntimeTiles() {
    engine::Tilemap* map = m_LevelMap.get();
    if (map == nullptr) return;
    // The swaps of the catalogue entries, in order, applied to each kind of tile at once; the map then
    // refreshes every changed cell in one batch instead of once per entry.
    const std::vector<TilePrefabPair>& pairs = Catalogue().Pairs();
    std::map<const engine::TileBase*, std::shared_ptr<engine::TileBase>> swapped;
    std::vector<std::pair<glm::ivec3, std::shared_ptr<engine::TileBase>>> batch;
    map->ForEachCell([&](const engine::TilemapCell& cell) {
        auto it = swapped.find(cell.tile.get());
        if (it == swapped.end()) {
            std::shared_ptr<engine::TileBase> tile = cell.tile;
            for (const TilePrefabPair& pair : pairs)
                if (pair.editorTile == tile && pair.editorTile != pair.runtimeTile) tile = pair.runtimeTile;
            it = swapped.emplace(cell.tile.get(), tile).first;
        }
        if (it->second != cell.tile) batch.emplace_back(cell.cell, it->second);
    });
    map->SetTiles(batch);
}

void LevelLoader::ConfigureTiles() {
    for (const auto& [cell, tile] : m_Tiles) {
        engine::GameObject* object = tile->RefGameObject();
        if (object == nullptr) continue;
        if (auto* behaviour = object->GetComponent<Tiles::BaseTileBehaviour>()) behaviour->Configure();
    }
}

void LevelLoader::GenerateCoins() {
    glm::ivec3 excluded(0);
    const std::vector<Tiles::WorldTilePtr> starts = GetWorldTileByType(Tiles::WorldTileType::STARTING_TILE);
    if (!starts.empty()) excluded = starts.front()->LocalPlace();
    // Drawing from the cells that may hold a coin ends at once when there is none (only the start cell,
    // or nothing paintable at all), where re-drawing until a cell differs would never end.
    std::vector<glm::ivec3> candidates;
    for (const glm::ivec3& cell : m_FillableTilePositionList) {
        if (cell == excluded) continue;
        const Tiles::WorldTilePtr tile = GetWorldTileByTilePos(cell);
        if (tile && Tiles::CoinHidesKind(tile->Type())) continue; // it would hide the shifter's arrow or the ring
        candidates.push_back(cell);
    }
    if (candidates.empty()) return;
    const engine::PrefabPtr& coin = m_CoinPrefab.get();
    if (!coin || !m_LevelMap) {
        engine::Log::Error("LevelLoader has no coin template; the level has no coins.");
        return;
    }
    const int count = StoredVariant() + BASE_COIN_COUNT;
    for (int i = 0; i < count; ++i) {
        const glm::ivec3 cell = candidates[static_cast<std::size_t>(engine::Random::Range(0, int(candidates.size())))];
        engine::Instantiate(coin, m_LevelMapTrans.get(), m_LevelMap->CellToWorld(cell) + kCellCentre);
    }
}

std::vector<Tiles::WorldTilePtr> LevelLoader::GetWorldTileByType(Tiles::WorldTileType type) const {
    std::vector<Tiles::WorldTilePtr> out;
    for (const auto& [cell, tile] : m_Tiles)
        if (tile->Type() == type) out.push_back(tile);
    return out;
}

Tiles::WorldTilePtr LevelLoader::GetWorldTileByTilePos(glm::ivec3 cell) const {
    // Every cell asks for its neighbours while configuring: the index finds the entry without a tree search.
    // It is trusted only while it still names this cell's entry (the dictionary is emptied on destruction).
    const int at = m_TileIndex.Get(cell);
    if (at != engine::CellIndex::kNone && at < m_Tiles.Count()) {
        const auto& entry = *(m_Tiles.begin() + at);
        if (entry.first == cell) return entry.second;
    }
    const Tiles::WorldTilePtr* tile = m_Tiles.Find(cell);
    return tile ? *tile : nullptr;
}

void LevelLoader::FillTileByPos(glm::ivec3 cell) {
    // Only the cell that empties the list gets here with an empty list, so the win is declared once.
    if (!m_FillableTilePositionList.Remove(cell)) return;
    if (m_FillableTilePositionList.empty()) {
        if (GameManager* manager = GameManager::Instance()) manager->Win();
    }
}

} // namespace Kelvo::Trezmo::Level
