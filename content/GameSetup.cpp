// GameSetup: layers, tile classes, level loader, templates and dump fields, once per run.
#include "content/GameSetup.h"

#include "content/PuzzlePrefabs.h"
#include "content/PuzzleStateProvider.h"
#include "puzzle/level/LevelAssets.h"

#include "engine/physics/LayerMask.h"

namespace content {

void GameSetup::Run() {
    static bool done = false;
    if (!done) {
        done = true;
        engine::LayerMask::SetLayerName(WALL_LAYER, "Wall");
        engine::LayerMask::SetLayerName(PLAYER_LAYER, "Player");
        Kelvo::Trezmo::Level::LevelAssets::Register();
        PuzzleStateProvider::Register();
    }
    // Templates are registered on every call: engine::Resources::Clear forgets them.
    PuzzlePrefabs::RegisterAll();
}

} // namespace content
