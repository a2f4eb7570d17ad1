// Random: one mt19937 shared by the engine and the game.
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {
// All draws share this generator, so a run repeats only with the same seed and the same order of
// calls. Until Seed is called it runs from seed 0.
std::mt19937& Gen() {
    static std::mt19937 g(0);
    return g;
}
} // namespace

void Random::Seed(std::uint32_t seed) { Gen().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // This distribution leaves out its upper end, so the bound moves up one float step to let
    // maxInclusive itself come up.
    return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, 1e30f))(Gen());
}

float Random::value() { return Range(0.0f, 1.0f); }

} // namespace engine
