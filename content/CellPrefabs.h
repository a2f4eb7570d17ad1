// CellPrefabs: the object template of every kind of level cell, and the pieces cells make for themselves.
#pragma once

#include "puzzle/level/WorldTileType.h"

#include "engine/object/Prefab.h"

#include <string>

namespace content {

/// Templates of the 33 cell kinds, registered with engine::Resources under "Prefabs/Tiles/<Kind>" (the
/// kind's name in PascalCase, "Prefabs/Tiles/CannonFireRight"), which the tile catalogue names. Paintable
/// kinds draw their unpainted floor on their own renderer (their FillableTile's m_FillRenderer) over the
/// paint of the tile map; their own art goes on a child.
class CellPrefabs {
public:
    /// Resource folder of the cell templates.
    static constexpr const char* TILES_PATH = "Prefabs/Tiles/";

    /// "Prefabs/Tiles/<Kind>": "Prefabs/Tiles/Wall", "Prefabs/Tiles/TeleportVerticle1".
    static std::string PathOf(Kelvo::Trezmo::Tiles::WorldTileType kind);
    /// The template of a kind.
    static engine::PrefabPtr For(Kelvo::Trezmo::Tiles::WorldTileType kind);
    /// A spike row (tag none): animator "disappear", "action_spike", a trigger over the cell, SpikeTrigger.
    static engine::PrefabPtr SpikeRow();
    /// A cannon's bullet (tag "Cannon Bullet"): a trigger box moved by velocity, and its explosion child.
    static engine::PrefabPtr CannonBullet();
    /// Registers every kind's template.
    static void RegisterAll();
};

} // namespace content
