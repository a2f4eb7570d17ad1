// At the picture's own size images are blitted straight into the offscreen surface; the picture must be the
// one the renderer's texture copies give (a 1080 x 1921 output keeps the renderer at scale 1 over one bar row).
#include "RenderFixture.h"

#include "tests/engine/render/PictureCompare.h"

#include <algorithm>
#include <functional>

namespace engine::test {
namespace {

// One layer of the scene, drawn through the context (world view: 100 px per unit, origin at the centre).
struct LayerCase {
    const char* name;
    std::function<void(RenderContext&)> draw;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

// Draws `draw` over a background and a solid band (so blends have something under them) and reads it back.
Bitmap DrawOn(RenderDeviceDef def, const std::function<void(RenderContext&)>& draw, const std::string& name) {
    RenderDevice device(def);
    EXPECT_TRUE(device.isOpen());
    RenderContext ctx(device);
    CameraView view;
    view.orthographicSize = 9.6f;
    ctx.SetView(view);
    device.BeginFrame(Color::FromBytes(30, 60, 90));
    ctx.DrawQuadScreen({0, 900, 1080, 120}, Color::FromBytes(200, 180, 40));
    draw(ctx);
    const std::string path = ShotDir() + "/surface_" + name + "_" + std::to_string(def.outputHeight) + ".png";
    EXPECT_TRUE(device.SaveScreenshot(path));
    return Bitmap::Load(path);
}

class SurfaceDrawingTest : public ::testing::TestWithParam<LayerCase> {
protected:
    void SetUp() override {
        m_PreviousAssetDir = Sprites::assetDir();
        Sprites::SetAssetDir(RenderFixtureDir());
    }
    void TearDown() override { Sprites::SetAssetDir(m_PreviousAssetDir); }
    std::string m_PreviousAssetDir;
};

TEST_P(SurfaceDrawingTest, GivesTheRenderersPicture) {
    const LayerCase c = GetParam();
    RenderDeviceDef direct;
    RenderDeviceDef copied;
    copied.outputWidth = 1080;
    copied.outputHeight = 1921;
    ASSERT_TRUE(RenderDevice(direct).drawsToSurface());
    ASSERT_FALSE(RenderDevice(copied).drawsToSurface());
    const Bitmap a = DrawOn(direct, c.draw, c.name);
    const Bitmap b = DrawOn(copied, c.draw, c.name);
    ASSERT_EQ(a.height(), 1920);
    ASSERT_EQ(b.height(), 1921);
    const render_test::PictureDifference diff = render_test::ComparePictures(a, b, 1); // the bar row is at the bottom
    EXPECT_EQ(diff.differing, 0) << "first at (" << diff.firstX << ", " << diff.firstY << "), worst difference "
                                 << diff.worst;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SurfaceDrawingTest,
    ::testing::Values(
        LayerCase{"OpaqueSprite",
                  [](RenderContext& ctx) { ctx.DrawSprite(*Sprites::Get("sprites/red_square.svg"), {0.3f, 0.1f}, 0, {1.7f, 1.3f}, Color::White()); }},
        LayerCase{"ClearCornersOverAnother",
                  [](RenderContext& ctx) {
                      ctx.DrawSprite(*Sprites::Get("sprites/red_square.svg"), {0, 0}, 0, {1, 1}, Color::White());
                      ctx.DrawSprite(*Sprites::Get("sprites/blue_circle.svg"), {0.5f, 0.2f}, 0, {1.3f, 1.3f}, Color::White());
                  }},
        LayerCase{"HalfAlphaTint",
                  [](RenderContext& ctx) {
                      ctx.DrawSprite(*Sprites::Get("sprites/white_square.svg"), {0, 0.6f}, 0, {2, 2}, Color(1, 0.5f, 0, 0.5f));
                      ctx.DrawSprite(*Sprites::Get("sprites/blue_circle.svg"), {-2, 0.6f}, 0, {2, 2}, Color(1, 1, 1, 0.3f));
                  }},
        LayerCase{"QueuedFillsStayInOrder",
                  [](RenderContext& ctx) {
                      // Fills go through the renderer's queue and sprites straight in: each must land on the last.
                      ctx.DrawSprite(*Sprites::Get("sprites/red_square.svg"), {0, 0}, 0, {2, 2}, Color::White());
                      ctx.DrawQuadScreen({490, 910, 100, 100}, Color::Green());
                      ctx.DrawSprite(*Sprites::Get("sprites/blue_circle.svg"), {0.2f, 0}, 0, {1, 1}, Color::White());
                      ctx.DrawQuadScreen({400, 800, 300, 150}, Color(1, 1, 1, 0.4f));
                  }},
        LayerCase{"ClippedAndOffScreen",
                  [](RenderContext& ctx) {
                      ctx.SetClipScreen({0, 0, 560, 1920});
                      ctx.DrawSprite(*Sprites::Get("sprites/blue_circle.svg"), {0.2f, 0}, 0, {1.5f, 1.5f}, Color::White());
                      ctx.ClearClip();
                      ctx.DrawSpriteScreen(*Sprites::Get("sprites/red_square.svg"), {-60, 1800, 200, 200});
                      ctx.DrawSpriteScreen(*Sprites::Get("sprites/blue_circle.svg"), {1000, -50, 150, 150});
                  }},
        LayerCase{"TurnedMirroredAndPng",
                  [](RenderContext& ctx) {
                      ctx.DrawSprite(*Sprites::Get("sprites/green_yellow_bar.svg"), {-2, 2}, 30, {1, 1}, Color::White());
                      ctx.DrawSprite(*Sprites::Get("sprites/green_yellow_bar.svg"), {2, 2}, 0, {-1, 1}, Color::White());
                      ctx.DrawSprite(*Sprites::Get("sprites/quad_colors.png"), {0, -2}, 0, {60, 60}, Color(1, 1, 1, 0.8f));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
