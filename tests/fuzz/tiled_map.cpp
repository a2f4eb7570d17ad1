// Fuzz target: a Tiled level map, read beside the shipped editor tileset it names.
#include "FuzzScratch.h"

#include "engine/tilemap/TiledLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::FuzzScratch::CopyShipped("assets/Prefabs/Levels/editor_tiles.tsj"), true);
    (void)ready;
    const std::string path = fuzz::FuzzScratch::Write("level.tmj", data, size);
    const engine::TiledMapResult result = engine::TiledLoader::ReadMap(path);
    // A refusal always says why; a map that was read has layers within its stated size.
    if (!result && result.error.empty()) __builtin_trap();
    if (result)
        for (const auto& layer : result.map->layers) (void)layer.OccupiedCells();
    return 0;
}
