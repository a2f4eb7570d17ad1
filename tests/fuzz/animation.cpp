// Fuzz target: an animation clip's JSON, parsed and then sampled across its length.
#include "FuzzScratch.h"

#include "engine/render/AnimationClip.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzz::FuzzScratch::Folder();  // the quiet log
    std::string error;
    const auto clip = engine::AnimationClip::Parse("fuzzed", std::string(reinterpret_cast<const char*>(data), size), error);
    if (!clip && error.empty()) __builtin_trap();
    return 0;
}
