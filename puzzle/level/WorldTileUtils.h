// WorldTileUtils: which cell kinds the character paints and which are teleports.
#pragma once

#include "puzzle/level/WorldTileType.h"

namespace Kelvo::Trezmo::Tiles {

/// The classification of cell kinds.
class WorldTileUtils {
public:
    /// True for the kinds the character paints: start, floor, shifters, teleports, skulls and timer walls
    /// (values 1 to 6, 12 to 25 and 27 to 31).
    static bool IsFillableTile(WorldTileType type);
    /// True for the 14 teleport kinds (values 12 to 25).
    static bool IsTeleportTile(WorldTileType type);
};

} // namespace Kelvo::Trezmo::Tiles
