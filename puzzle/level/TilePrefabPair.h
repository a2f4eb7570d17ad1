// TilePrefabPair: one entry of the tile catalogue: a cell kind, its editor and runtime tiles and its object template.
#pragma once

#include "puzzle/level/WorldTileType.h"

#include "engine/object/Prefab.h"
#include "engine/tilemap/TileBase.h"

#include <memory>
#include <string>

namespace Kelvo::Trezmo::Level {

/// What the game makes of the cells painted with one editor tile.
struct TilePrefabPair {
    /// The kind of cells painted with `editorTile`.
    Tiles::WorldTileType type = Tiles::WorldTileType::WALL;
    /// The tile the designer paints into level maps ("editor/<KIND>").
    std::shared_ptr<engine::TileBase> editorTile;
    /// The tile shown in its place while playing (a rule tile for walls and floors); may be `editorTile`.
    std::shared_ptr<engine::TileBase> runtimeTile;
    /// The template instantiated on each such cell; when empty, `objectTemplateName` is looked up instead.
    engine::PrefabPtr objectTemplate;
    /// Resource path of the template ("Prefabs/Tiles/Cannon"), or "" for cells that get no object.
    std::string objectTemplateName;

    /// `objectTemplate`, else the template registered under `objectTemplateName`, else nullptr (a named
    /// template that is not registered is logged once per name).
    engine::PrefabPtr ResolveObjectTemplate() const;
};

} // namespace Kelvo::Trezmo::Level
