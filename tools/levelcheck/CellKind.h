// CellKind: the checker's name for the game's 33 kinds of level cell, defined once in the game's own header.
#pragma once

#include "puzzle/level/WorldTileType.h"

namespace levelcheck {

/// A cell kind of a level map: the values are the ids of the editor tiles in `editor_tiles.tsj`. The checker
/// reads the game's dependency-free definition, so the two can never disagree, and links none of the game.
using CellKind = Kelvo::Trezmo::Tiles::WorldTileType;

/// Number of cell kinds (ids 0 to 32).
inline constexpr int kCellKindCount = Kelvo::Trezmo::Tiles::WORLD_TILE_TYPE_COUNT;

} // namespace levelcheck
