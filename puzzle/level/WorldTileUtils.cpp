// WorldTileUtils: the paintable and teleport ranges of the kind values.
#include "puzzle/level/WorldTileUtils.h"

namespace Kelvo::Trezmo::Tiles {

bool WorldTileUtils::IsFillableTile(WorldTileType type) {
    const int v = static_cast<int>(type);
    return (v >= 1 && v <= 6) || (v >= 12 && v <= 25) || (v >= 27 && v <= 31);
}

bool WorldTileUtils::IsTeleportTile(WorldTileType type) {
    const int v = static_cast<int>(type);
    return v >= 12 && v <= 25;
}

} // namespace Kelvo::Trezmo::Tiles
