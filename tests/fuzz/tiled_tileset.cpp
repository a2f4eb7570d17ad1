// Fuzz target: an external Tiled tileset.
#include "FuzzScratch.h"

#include "engine/tilemap/TiledLoader.h"

// Stores each input as tiles.tsj, has ReadTileset parse it, and traps when a refusal carries no
// error text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::TiledTilesetResult result =
        engine::TiledLoader::ReadTileset(fuzz::FuzzScratch::Write("tiles.tsj", data, size));
    if (!result && result.error.empty()) __builtin_trap();
    return 0;
}
