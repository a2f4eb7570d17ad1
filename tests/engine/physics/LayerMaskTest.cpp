// Layer names and masks.
#include "engine/base/Log.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;

// Checks layer names and the int masks made from them, in which layer n is bit n. The names are
// held by LayerMask itself and not by a test object, so both tests name layer 8 for themselves and
// can run in either order.
TEST(LayerMaskTest, NamesMapToLayersAndMasks) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Wall"));
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Top"));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Wall");
    EXPECT_EQ(LayerMask::GetMask("Default", "Wall"), (1 << 0) | (1 << 8));
    // Bit 31 is the sign bit of an int, so the shift is done unsigned and the mask is negative.
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"Top"}), static_cast<int>(1u << 31));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask("Top"), 31));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::GetMask("Wall"), 0));
}

TEST(LayerMaskTest, BadNamesAndIndicesAreRefusedWithALogLine) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Wall"));
    engine::Log::ClearCaptured();
    EXPECT_EQ(LayerMask::GetMask("Wall", "Nowhere"), 1 << 8);
    EXPECT_TRUE(engine::Log::Contains("\"Nowhere\" is not defined"));
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_FALSE(LayerMask::SetLayerName(9, "Wall")) << "one name, one layer";
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Ground"));
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The count is exact: a refusal that logs twice, or a silent lookup that starts to log, breaks
    // it.
    EXPECT_EQ(engine::Log::Captured().size(), 4u);
}

} // namespace
