// Coin sums saturate at the int32 limits in both directions and are exact everywhere else.
#include "core/CoinSum.h"

#include <gtest/gtest.h>

#include <limits>

namespace coretest {

// Runs a table of operand pairs through both functions and expects results clamped to the int32
// range.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(CoinSum, SaturatesAtTheLimitsAndIsExactBelowThem) {
    struct Case {
        int32_t a, b, sum, difference;
    };
    // In the sixth row 5 - kMin would be 2147483653, so kMax is expected; in the seventh -1 - kMax
    // is exactly kMin and nothing is clamped.
    const Case cases[] = {
        {7, 550, 557, -543},
        {kMax - 2, 3, kMax, kMax - 5},
        {kMax, kMax, kMax, 0},
        {kMax - 3, 3, kMax, kMax - 6},
        {kMin + 1, -5, kMin, kMin + 6},
        {5, kMin, kMin + 5, kMax},
        {-1, kMax, kMax - 1, kMin},
        {0, kMin, kMin, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(Kelvo::SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(Kelvo::SaturatingSubtract(c.a, c.b), c.difference);
    }
}

} // namespace coretest
