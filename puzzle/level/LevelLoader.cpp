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

#include <algorithm>

namespace Kelvo::Trezmo::Level {
namespace {

constexpr glm::vec3 kCellCentre{0.5f, 0.5f, 0.0f};

} // namespace

std::string LevelLoader::LevelPath(int level, int variant) {
    return fmt::format(fmt::runtime(LEVEL_PATH_FORMAT), level, variant);
}

int LevelLoader::StoredVariant() {
    return std::clamp(PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL_SUFFIX, Consts::DEFAULT_CURRENT_LEVEL_SUFFIX), 0, 2);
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
    mapObject.AddComponent<engine::TilemapCollider2D>()->SetUsedByComposite(true);
    mapObject.AddComponent<engine::CompositeCollider2D>();

    const glm::ivec3 size = map->size();
    level.transform().SetLocalPosition({-0.5f * static_cast<float>(size.x), 0.5f * static_cast<float>(size.y), 0.0f});

    const TilePrefabPairConfigures& catalogue = Catalogue();
    for (const glm::ivec3& position : map->cellBounds().AllPositionsWithin()) {
        const glm::ivec3 cell(position.x, position.y, 0);
        const engine::TileBase* editorTile = map->GetTile(cell);
        if (editorTile == nullptr) continue;
        const TilePrefabPair* pair = catalogue.FindByEditorTile(editorTile);
        if (pair == nullptr) continue;
        const glm::vec3 corner = map->CellToWorld(cell);
        engine::GameObject* object = nullptr;
        if (engine::PrefabPtr prefab = pair->ResolveObjectTemplate())
            object = engine::Instantiate(prefab, m_LevelMapTrans.get(), corner + kCellCentre);
        m_Tiles.Add(cell, std::make_shared<Tiles::WorldTile>(cell, corner, pair->type, object));
        if (Tiles::WorldTileUtils::IsFillableTile(pair->type)) m_FillableTilePositionList.Add(cell);
    }
}

void LevelLoader::SwapRuntimeTiles() {
    engine::Tilemap* map = m_LevelMap.get();
    if (map == nullptr) return;
    for (const TilePrefabPair& pair : Catalogue().Pairs())
        if (pair.editorTile != pair.runtimeTile) map->SwapTile(pair.editorTile.get(), pair.runtimeTile);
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
    for (const glm::ivec3& cell : m_FillableTilePositionList)
        if (cell != excluded) candidates.push_back(cell);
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
