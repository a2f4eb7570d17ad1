// Random: the engine's shared uniform generator, seedable for repeatable runs.
#pragma once

#include <cstdint>

namespace engine {

/// Uniform random numbers from one shared generator (seeded from the command line in headless runs).
class Random {
public:
    /// Restarts the generator from the seed.
    static void Seed(std::uint32_t seed);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float value();
};

} // namespace engine
