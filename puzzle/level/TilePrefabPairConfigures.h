// TilePrefabPairConfigures: the tile catalogue, mapping each editor tile to its kind, runtime tile and template.
#pragma once

#include "puzzle/level/TilePrefabPair.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelvo::Trezmo::Level {

/// The catalogue of the level loader: entries in catalogue order. Tile identity is object identity; an
/// editor tile is expected in at most one entry (the first one answers).
///
/// The shipped catalogue is `catalogue.json` in the tile asset folder (engine::TileAssets::directory()):
///
///     {"pairs": [{"type": "WALL", "editorTile": "editor/WALL", "runtimeTile": "walls/soft",
///                 "objectTemplate": "Prefabs/Tiles/Wall"}, ...]}
///
/// Tiles are tile asset names; "runtimeTile" may be left out (the editor tile stays) and "objectTemplate"
/// may be "" (no object).
class TilePrefabPairConfigures {
public:
    /// The entries, in catalogue order.
    std::vector<TilePrefabPair> m_Pairs;

    /// The list `m_Pairs`.
    const std::vector<TilePrefabPair>& Pairs() const { return m_Pairs; }
    /// The first entry whose editor tile is `editorTile`; none when no entry has it.
    std::optional<TilePrefabPair> GetTilePairByEditorTile(const engine::TileBase* editorTile) const;
    /// The runtime tile of that same first entry; nullptr when there is none.
    std::shared_ptr<engine::TileBase> GetRuntimeTileByEditorTile(const engine::TileBase* editorTile) const;
    /// The first entry of the kind; none when no entry has it.
    std::optional<TilePrefabPair> GetTilePairByType(Tiles::WorldTileType type) const;
    /// The first entry whose editor tile is `editorTile`, without copying it; nullptr when there is none.
    const TilePrefabPair* FindByEditorTile(const engine::TileBase* editorTile) const;

    /// Reads a catalogue file. Entries that name an unknown kind or a tile asset that cannot be loaded are
    /// left out with an error line; a file that cannot be read gives an empty catalogue and an error line.
    static std::shared_ptr<TilePrefabPairConfigures> LoadFromFile(const std::string& path);
    /// The shipped catalogue: `catalogue.json` in the tile asset folder. Tile classes must be registered
    /// (LevelAssets::Register) before it is read.
    static std::shared_ptr<TilePrefabPairConfigures> LoadDefault();
};

} // namespace Kelvo::Trezmo::Level
