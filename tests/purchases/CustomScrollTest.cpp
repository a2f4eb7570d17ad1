// The wheel's centre item for a content height: whole items, one more only past half an item.
#include "purchases/CustomScroll.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomScroll, TheCentreItemRoundsUpOnlyPastHalfAnItem) {
    const std::pair<float, int> cases[] = {
        {0.0f, 0},    {69.9f, 0},  {70.0f, 0},  {70.5f, 1},   {140.0f, 1}, {210.0f, 1},
        {211.0f, 2},  {1540.0f, 11},
        {-60.0f, 0},  // pulled a little past the first item: still the first, never -1
        {-90.0f, 0},
    };
    for (const auto& [y, index] : cases) EXPECT_EQ(CustomScroll::IndexAt(y), index) << y;
}

} // namespace
