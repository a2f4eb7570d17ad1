// The device keeps the 9:16 picture whole and centred in any output size, and saves what it drew.
#include "RenderFixture.h"

#include <cstdlib>

namespace engine::test {
namespace {

// Checks how a render device fits a 9:16 picture into outputs of other shapes. Expected rects are
// compared with the device's own, then a cleared frame is saved as PNG, loaded back and sampled on
// both sides of the picture's edges. Further tests cover the mapping from output pixels to screen
// coordinates, the loss of cached textures on a resize, and a windowed device on SDL's dummy
// driver. Output and picture rects count y from the top, while loaded bitmaps and screen
// coordinates count it from the bottom.
struct LetterboxCase {
    int outputW, outputH;
    Rect picture;  // expected, in output pixels from the top-left
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, PictureKeepsItsAspectAndBarsAreBlack) {
    const LetterboxCase c = GetParam();
    RenderDeviceDef def;
    def.outputWidth = c.outputW;
    def.outputHeight = c.outputH;
    RenderDevice device(def);
    // A failed ASSERT leaves the test body, so nothing below runs on a device that did not open.
    ASSERT_TRUE(device.isOpen());
    const Rect pic = device.pictureRect();
    EXPECT_NEAR(pic.x, c.picture.x, 0.5f);
    EXPECT_NEAR(pic.y, c.picture.y, 0.5f);
    EXPECT_NEAR(pic.width, c.picture.width, 0.5f);
    EXPECT_NEAR(pic.height, c.picture.height, 0.5f);

    const Color teal = Color::FromBytes(0, 128, 128);
    // Nothing is drawn after the clear, so teal in the shot marks the picture area and black marks
    // the bars.
    device.BeginFrame(teal);
    const std::string path = ShotDir() + "/letterbox_" + std::to_string(c.outputW) + "x" + std::to_string(c.outputH) + ".png";
    ASSERT_TRUE(device.SaveScreenshot(path));
    const Bitmap shot = Bitmap::Load(path);
    ASSERT_EQ(shot.width(), c.outputW);
    ASSERT_EQ(shot.height(), c.outputH);
    // Bitmap rows count from the bottom; the picture rect from the top.
    const int cy = c.outputH / 2;
    const int cx = c.outputW / 2;
    EXPECT_TRUE(ColorNear(shot.At(cx, cy), teal));
    // Samples sit a few pixels inside the edges because an edge can fall within a pixel: for 1000
    // x 1000 the picture spans 218.75 to 781.25, and columns 220 and 778 are read.
    EXPECT_TRUE(ColorNear(shot.At(static_cast<int>(pic.x) + 2, cy), teal));
    EXPECT_TRUE(ColorNear(shot.At(static_cast<int>(pic.x + pic.width) - 3, cy), teal));
    // Without a side bar these samples would fall outside the bitmap. With one they read just past
    // the edge, columns 216 and 782 for 1000 x 1000.
    if (pic.x >= 2.0f) {
        EXPECT_TRUE(ColorNear(shot.At(static_cast<int>(pic.x) - 2, cy), Color::Black()));
        EXPECT_TRUE(ColorNear(shot.At(static_cast<int>(pic.x + pic.width) + 1, cy), Color::Black()));
    }
    if (pic.y >= 2.0f) {
        EXPECT_TRUE(ColorNear(shot.At(cx, static_cast<int>(pic.y) - 2), Color::Black()));
        // The bars are equally high, so pic.y also serves as a height from the bottom. For 540 x
        // 1500 the picture fills rows 270 to 1229, and rows 268 and 1231 are read.
        EXPECT_TRUE(ColorNear(shot.At(cx, c.outputH - static_cast<int>(pic.y) + 1), Color::Black()));
    }
}

// The scale is the smaller of width / 1080 and height / 1920, and the space left over is halved.
// For 960 x 540 it is 540 / 1920 = 0.28125, giving a width of 303.75 and x = (960 - 303.75) / 2 =
// 328.125.
INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest,
                         ::testing::Values(LetterboxCase{1080, 1920, {0, 0, 1080, 1920}},
                                           LetterboxCase{1000, 1000, {218.75f, 0, 562.5f, 1000}},
                                           LetterboxCase{960, 540, {328.125f, 0, 303.75f, 540}},
                                           LetterboxCase{540, 1500, {0, 270, 540, 960}}));

TEST(RenderDevice, OutputPixelsMapToScreenWithOriginBottomLeft) {
    RenderDeviceDef def;
    def.outputWidth = 1000;
    def.outputHeight = 1000;
    RenderDevice device(def);
    ASSERT_TRUE(device.isOpen());
    // The picture spans x 218.75..781.25 of the output at 0.5208 output pixels per logical pixel.
    const glm::vec2 topLeft = device.OutputToScreen({218.75f, 0.0f});
    const glm::vec2 bottomRight = device.OutputToScreen({781.25f, 1000.0f});
    // x is (500 - 218.75) / 0.5208 = 540; y is flipped, 1920 - 500 / 0.5208 = 960.
    const glm::vec2 middle = device.OutputToScreen({500.0f, 500.0f});
    EXPECT_NEAR(topLeft.x, 0.0f, 0.01f);
    EXPECT_NEAR(topLeft.y, 1920.0f, 0.01f);
    EXPECT_NEAR(bottomRight.x, 1080.0f, 0.01f);
    EXPECT_NEAR(bottomRight.y, 0.0f, 0.01f);
    EXPECT_NEAR(middle.x, 540.0f, 0.01f);
    EXPECT_NEAR(middle.y, 960.0f, 0.01f);
}

TEST(RenderDevice, ResizedOutputLetterboxesAgainAndRedrawsSprites) {
    // The asset folder is static state shared by the tests of a process, so the old one is kept to
    // be put back at the end.
    const std::string previousAssetDir = Sprites::assetDir();
    Sprites::SetAssetDir(RenderFixtureDir());
    // Half size first: scaled output draws textures, which belong to the renderer.
    RenderDevice device(RenderDeviceDef{.outputWidth = 540, .outputHeight = 960});
    ASSERT_TRUE(device.isOpen());
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_square.svg");
    {
        // The first context ends with this block, before the resize; the sprite lives on, so its
        // texture count can be read on both sides.
        RenderContext ctx(device);
        device.BeginFrame(Color::Black());
        ctx.DrawSprite(*red, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
        EXPECT_EQ(red->cachedTextureCount(), 1);
    }
    device.ResizeOutput(1000, 1000);
    // The old renderer's textures went with it.
    EXPECT_EQ(red->cachedTextureCount(), 0);
    RenderContext ctx(device);
    CameraView view;
    view.orthographicSize = 9.6f;
    ctx.SetView(view);
    device.BeginFrame(Color::White());
    // At 0.5208 output pixels per logical pixel, the 200 px square covers about 104 px around
    // column 500. Column 300 is then bare picture, and column 100 lies in the bar that ends near
    // 218.
    ctx.DrawSprite(*red, {0.0f, 0.0f}, 0.0f, {2.0f, 2.0f}, Color::White());
    const std::string path = ShotDir() + "/resized.png";
    ASSERT_TRUE(device.SaveScreenshot(path));
    const Bitmap shot = Bitmap::Load(path);
    ASSERT_EQ(shot.width(), 1000);
    EXPECT_TRUE(ColorNear(shot.At(500, 500), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(100, 500), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(300, 500), Color::White()));
    Sprites::SetAssetDir(previousAssetDir);
}

// A real SDL window (on SDL's dummy video driver, which needs no display) letterboxes the same way.
TEST(RenderDevice, WindowLetterboxesAfterResize) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RenderDeviceDef def;
    def.headless = false;
    RenderDevice device(def);
    // Restored as soon as the device is built, ahead of the ASSERT and the skip, which would leave
    // the test early.
    if (saved.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    ASSERT_TRUE(device.isOpen());
    if (device.headless()) GTEST_SKIP() << "SDL video was already running on another driver";
    EXPECT_EQ(device.outputSize(), glm::ivec2(540, 960));
    device.ResizeOutput(800, 600);
    EXPECT_EQ(device.outputSize(), glm::ivec2(800, 600));
    // The scale is 600 / 1920 = 0.3125, so the picture is 337.5 px wide and spans x 231.25 to
    // 568.75; columns 20 and 780 below are in the bars.
    const Rect pic = device.pictureRect();
    EXPECT_NEAR(pic.width / pic.height, 9.0f / 16.0f, 0.01f);
    EXPECT_NEAR(pic.height, 600.0f, 0.5f);

    device.BeginFrame(Color::Blue());
    const std::string path = ShotDir() + "/window_800x600.png";
    ASSERT_TRUE(device.SaveScreenshot(path));
    const Bitmap shot = Bitmap::Load(path);
    ASSERT_EQ(shot.width(), 800);
    EXPECT_TRUE(ColorNear(shot.At(400, 300), Color::Blue()));
    EXPECT_TRUE(ColorNear(shot.At(20, 300), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(780, 300), Color::Black()));
}

} // namespace
} // namespace engine::test
