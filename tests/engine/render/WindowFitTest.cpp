// The desktop window's size: as large as the display allows at the picture's aspect, or the player's last size
// when it still fits; and the stored form of that size read back strictly.
#include "engine/render/WindowFit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine::test {
namespace {

TEST(WindowFit, OpensAtTheLargestPictureShapeTheUsableDisplayHolds) {
    const struct {
        glm::ivec2 usable;
        std::optional<glm::ivec2> remembered;
        glm::ivec2 expected;
    } cases[] = {
        {{1600, 900}, std::nullopt, {479, 852}},   // a 900-high display: the whole picture, nothing cut off
        {{1920, 1040}, std::nullopt, {558, 992}},  // a full-HD desktop less its taskbar
        {{2560, 1400}, std::nullopt, {760, 1352}}, // larger than the old fixed 540 x 960
        {{1920, 1040}, glm::ivec2{700, 900}, {700, 900}},  // the player's own size, which fits
        {{1600, 900}, glm::ivec2{700, 1200}, {479, 852}},  // a size remembered on a larger display
        {{1920, 1040}, glm::ivec2{20, 30}, {558, 992}},    // too small to play in
    };
    for (const auto& c : cases) {
        const glm::ivec2 got = WindowFit::Choose({1080, 1920}, c.usable, c.remembered);
        EXPECT_EQ(got, c.expected) << c.usable.x << " x " << c.usable.y;
        EXPECT_LE(got.y, c.usable.y - WindowFit::FRAME_ALLOWANCE);
    }
}

TEST(WindowFit, TheStoredSizeIsReadBackAndAnythingElseIsRefused) {
    EXPECT_EQ(WindowFit::Parse(WindowFit::Format({612, 1088})), glm::ivec2(612, 1088));
    for (const char* bad : {"", "612", "612 x 1088", "-5 100", "0 100", "612 1088 3", "99999999999 5", "abc def"})
        EXPECT_EQ(WindowFit::Parse(bad), std::nullopt) << '"' << bad << '"';
}

} // namespace
} // namespace engine::test
