// LevelAssets: puts the puzzle's tile classes and its level template loader at the engine's disposal.
#pragma once

namespace Kelvo::Trezmo::Level {

/// Start-up registration for levels: the application calls Register once before the first level loads
/// (and again after engine::Resources::Clear, which forgets loaders).
class LevelAssets {
public:
    /// Registers "OverrideWallRuleTile" and "FillableRuleTile" as tile asset classes, then adds the level
    /// template loader (LevelPrefabLoader) to engine::Resources. Each call adds the loader once more.
    static void Register();
    /// Registers the tile asset classes only (they survive engine::TileAssets::Clear).
    static void RegisterTileTypes();
};

} // namespace Kelvo::Trezmo::Level
