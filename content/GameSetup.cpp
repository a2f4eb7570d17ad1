// GameSetup: layers, tile classes, level loader, templates and dump fields, once per run.
#include "content/GameSetup.h"

#include "content/CellPrefabs.h"
#include "content/PuzzlePrefabs.h"
#include "content/PuzzleStateProvider.h"
#include "puzzle/level/LevelAssets.h"

#include "engine/object/Resources.h"
#include "engine/physics/LayerMask.h"

namespace content {

void GameSetup::Run() {
    static bool named = false;
    if (!named) {
        named = true;
        engine::LayerMask::SetLayerName(WALL_LAYER, "Wall");
        engine::LayerMask::SetLayerName(PLAYER_LAYER, "Player");
        PuzzleStateProvider::Register();
    }
    // engine::Resources::Clear forgets templates and loaders alike (tests do it); when the wall template found
    // is no longer the one registered here, everything is registered again.
    static engine::PrefabPtr registeredWall;
    const std::string wall = CellPrefabs::PathOf(Kelvo::Trezmo::Tiles::WorldTileType::WALL);
    if (registeredWall && engine::Resources::Load(wall) == registeredWall) return;
    Kelvo::Trezmo::Level::LevelAssets::Register();
    PuzzlePrefabs::RegisterAll();
    registeredWall = engine::Resources::Load(wall);
}

} // namespace content
