// LevelAssets: registration of the puzzle's tile classes and level loader.
#include "puzzle/level/LevelAssets.h"

#include "puzzle/level/FillableRuleTile.h"
#include "puzzle/level/LevelPrefabLoader.h"
#include "puzzle/level/OverrideWallRuleTile.h"

#include "engine/object/Resources.h"
#include "engine/tilemap/TileAssets.h"

namespace Kelvo::Trezmo::Level {

// Each name is paired with a factory that makes a new tile on every call, so tiles made this way
// start from default fields and share no object.
void LevelAssets::RegisterTileTypes() {
    engine::TileAssets::RegisterType("OverrideWallRuleTile", [] { return std::make_shared<OverrideWallRuleTile>(); });
    engine::TileAssets::RegisterType("FillableRuleTile", [] { return std::make_shared<FillableRuleTile>(); });
}

// Tile classes go in first, so they are known before the loader can be asked for a level.
void LevelAssets::Register() {
    RegisterTileTypes();
    engine::Resources::AddLoader(&LevelPrefabLoader::Load);
}

} // namespace Kelvo::Trezmo::Level
