// LevelLoader: turns the stored level position into a playable grid of world tiles and counts down the paint.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Dict.h"
#include "core/Field.h"
#include "core/List.h"
#include "core/RefField.h"
#include "puzzle/level/CellLess.h"
#include "puzzle/level/GridInformation.h"
#include "puzzle/level/TilePrefabPairConfigures.h"
#include "puzzle/level/WorldTile.h"

#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/tilemap/CellIndex.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/time/Routine.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo::Trezmo::Level {

/// Loads one level of the "GamePlay" scene on the game manager's request: instantiates the level template,
/// makes its tile map one solid shape on the "Wall" layer, builds a WorldTile per occupied cell and the
/// cell objects, then (a frame later) shows the runtime tiles, configures every cell and places the coins,
/// and reports success a frame after that. It then keeps the cells still to paint and declares the win
/// when the last one is painted.
class LevelLoader : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Resource path format of level templates: level L, variant S.
    static constexpr const char* LEVEL_PATH_FORMAT = "Prefabs/Levels/level_{0}_{1}";
    /// Number of coins in variant 0; each variant adds one.
    static constexpr int BASE_COIN_COUNT = 3;

    /// The tile catalogue (configuration asset). When empty at load, the shipped catalogue is read.
    Kelvo::Field<std::shared_ptr<TilePrefabPairConfigures>> m_TilePrefabPairConfigures;
    /// The coin template (scene data); its object holds a Coin.
    Kelvo::Field<engine::PrefabPtr> m_CoinPrefab;

    /// The level's tile map, or nullptr before a load.
    engine::Tilemap* LevelMapHandler() const { return m_LevelMap.get(); }
    /// Every occupied cell's world tile, in scan order.
    const Kelvo::Dict<glm::ivec3, Tiles::WorldTilePtr, CellLess>& Tiles() const { return m_Tiles; }
    /// True when no paintable cell is left to paint.
    bool hasFillAllTiles() const { return m_FillableTilePositionList.empty(); }
    /// Paintable cells not yet painted, in scan order.
    int RemainingFillableCount() const { return m_FillableTilePositionList.Count(); }
    /// The paintable cells not yet painted, in scan order, as a copy.
    std::vector<glm::ivec3> RemainingFillableCells() const { return m_FillableTilePositionList.items(); }

    /// Starts the loading routine; `onLoaded` is called once: true after a complete load (two frames
    /// later), false at once when the level template does not exist.
    void LoadLevel(std::function<void(bool)> onLoaded = {});
    /// Instantiates the template of the stored level ("prefs_current_level", values below 1 read as 1;
    /// "prefs_current_level_suffix" clamped to 0..2); nullptr, with "Can not find level." logged as an
    /// error (and a line saying why when the map exists but cannot be read), when there is none.
    engine::GameObject* LoadLevelFromPrefab();
    /// Whether a level template exists for the two numbers, taken unchanged. Cheap after the first ask.
    bool CheckIfLevelExist(int levelIndex, int levelSuffix) const;
    /// Places variant + 3 coins on random paintable cells other than the start cell, the shifters and the
    /// teleports (none when no such cell exists); two coins may share a cell.
    void GenerateCoins();
    /// A new list of every world tile of the kind, in scan order.
    std::vector<Tiles::WorldTilePtr> GetWorldTileByType(Tiles::WorldTileType type) const;
    /// The world tile at the cell; empty when the cell has none.
    Tiles::WorldTilePtr GetWorldTileByTilePos(glm::ivec3 cell) const;
    /// Marks the cell painted; the cell that empties the list declares the win (GameManager::Win). Cells
    /// that are not in the list change nothing.
    void FillTileByPos(glm::ivec3 cell);

    /// The resource path of level `level`, variant `variant` ("Prefabs/Levels/level_12_1").
    static std::string LevelPath(int level, int variant);

private:
    engine::Routine DoLoadLevel(std::function<void(bool)> onLoaded);
    void BuildGrid(engine::GameObject& level);
    void SwapRuntimeTiles();
    void ConfigureTiles();
    const TilePrefabPairConfigures& Catalogue();
    static int StoredVariant();

    Kelvo::RefField<engine::Grid> m_Grid;
    Kelvo::RefField<engine::Tilemap> m_LevelMap;
    Kelvo::RefField<engine::Transform> m_LevelMapTrans;
    Kelvo::RefField<GridInformation> m_GridInformation;
    Kelvo::Dict<glm::ivec3, Tiles::WorldTilePtr, CellLess> m_Tiles;
    engine::CellIndex m_TileIndex;  // cell to its entry in m_Tiles
    Kelvo::List<glm::ivec3> m_FillableTilePositionList;
};

} // namespace Kelvo::Trezmo::Level
