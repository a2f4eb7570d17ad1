// Fuzz target: a tile asset file (plain, rule or override tile), read through the asset registry.
#include "FuzzScratch.h"

#include "engine/tilemap/TileAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzScratch::Write("fuzzed.json", data, size);
    // Setting the folder forgets what was loaded, so every input is read afresh.
    engine::TileAssets::SetDirectory(fuzz::FuzzScratch::Folder());
    (void)engine::TileAssets::Load("fuzzed");
    return 0;
}
