// LevelPrefabLoader: turns "Prefabs/Levels/level_L_S" into a level template read from the Tiled map of that name.
#pragma once

#include "engine/object/Prefab.h"

#include <string>

namespace engine {
class TiledMap;
}

namespace Kelvo::Trezmo::Level {

/// The engine::Resources loader of level templates. For "Prefabs/Levels/<name>" it reads `<name>.tmj` in the
/// level folder once and gives a template whose root holds a Grid and whose child "LevelMap" holds a Tilemap
/// (and its renderer) painted with the editor tiles: tile id k of the map's tileset is the cell kind of value
/// k, painted with the tile asset "editor/<KIND>". Column c of row r of the map becomes cell (c, -1 - r, 0).
/// Every path is answered from a cache after its first look, missing and unreadable maps included.
class LevelPrefabLoader {
public:
    /// The resource folder of level templates.
    static constexpr const char* LEVELS_PATH = "Prefabs/Levels/";
    /// Name of the template's child object holding the tile map.
    static constexpr const char* LEVEL_MAP_NAME = "LevelMap";

    /// The level template for the resource path, or nullptr for other paths and for maps that are missing or
    /// cannot be read (the reason is kept, see FailureReason). Logs nothing.
    static engine::PrefabPtr Load(const std::string& path);
    /// Why the last Load of that path gave nothing ("<file>: <reason>"), or "" when it gave a template or
    /// was never asked.
    static std::string FailureReason(const std::string& path);
    /// The template of a map already read, named `name`.
    static engine::PrefabPtr MakePrefab(const std::string& name, const engine::TiledMap& map);

    /// The folder the maps are read from (the asset folder's Prefabs/Levels unless set).
    static const std::string& directory();
    /// Reads maps from another folder from now on, and forgets the cache.
    static void SetDirectory(const std::string& dir);
    /// Forgets every map read so far.
    static void ClearCache();
};

} // namespace Kelvo::Trezmo::Level
