// Sprites load from SVG and PNG, size themselves in world units, stay sharp when enlarged, and fail visibly.
#include "RenderFixture.h"

namespace engine::test {
namespace {

struct SizeCase {
    const char* name;
    float pixelsPerUnit;
    glm::ivec2 native;
    glm::vec2 world;
};

// RenderFixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class SpriteSizeTest : public RenderFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SpriteSizeTest, WorldSizeIsNativeSizeOverPixelsPerUnit) {
    const SizeCase c = GetParam();
    std::shared_ptr<Sprite> s = Sprites::Get(c.name);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->valid());
    // Changes the world size but not the native one: the 200 x 100 bar at 50 pixels per unit
    // becomes 4 x 2 units.
    s->SetPixelsPerUnit(c.pixelsPerUnit);
    EXPECT_EQ(s->nativeSize(), c.native);
    EXPECT_FLOAT_EQ(s->worldSize().x, c.world.x);
    EXPECT_FLOAT_EQ(s->worldSize().y, c.world.y);
}

INSTANTIATE_TEST_SUITE_P(Files, SpriteSizeTest,
                         ::testing::Values(SizeCase{"sprites/white_square.svg", 100, {100, 100}, {1, 1}},
                                           SizeCase{"sprites/green_yellow_bar.svg", 50, {200, 100}, {4, 2}},
                                           SizeCase{"sprites/viewbox_only.svg", 100, {50, 25}, {0.5f, 0.25f}},
                                           SizeCase{"sprites/quad_colors.png", 1, {2, 2}, {2, 2}}));

TEST_F(RenderFixture, WorldSizeOverridesPixelsPerUnitAndBadValuesAreRefused) {
    std::shared_ptr<Sprite> s = Sprites::Get("sprites/green_yellow_bar.svg");
    s->SetWorldSize({1.0f, 3.0f});
    EXPECT_EQ(s->worldSize(), glm::vec2(1.0f, 3.0f));
    // A zero size takes the override off instead of being stored, so the size comes from pixels
    // per unit again: 200 x 100 at 100 gives the 2 x 1 checked last. The refused -5 must leave
    // that 100 in place.
    s->SetWorldSize({0.0f, 0.0f});
    s->SetPixelsPerUnit(-5.0f);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 100.0f);
    EXPECT_TRUE(Log::Contains("pixels per unit must be positive", LogLevel::Warning));
    EXPECT_EQ(s->worldSize(), glm::vec2(2.0f, 1.0f));
}

TEST_F(RenderFixture, GetSharesOneSpritePerName) {
    EXPECT_EQ(Sprites::Get("sprites/red_square.svg"), Sprites::Get("sprites/red_square.svg"));
    EXPECT_NE(Sprites::Get("sprites/red_square.svg"), Sprites::Get("sprites/blue_circle.svg"));
    EXPECT_EQ(Sprites::Get(""), nullptr);
    // The count covers the whole static store, so 2 shows that repeated names and the empty name
    // added no entry. It also needs a store that was empty when the test began.
    EXPECT_EQ(Sprites::count(), 2);
}

class BadSpriteTest : public RenderFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadSpriteTest, IsLoggedByNameAndDrawsMagenta) {
    const std::string name = GetParam();
    std::shared_ptr<Sprite> s = Sprites::Get(name);
    // A file that cannot be loaded still gives a sprite object, marked invalid, so callers can
    // draw it; the empty name gives null instead.
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->valid());
    EXPECT_TRUE(Log::Contains("\"" + name + "\"", LogLevel::Error));
    // Asking again neither reloads nor logs again.
    Log::ClearCaptured();
    EXPECT_EQ(Sprites::Get(name), s);
    EXPECT_TRUE(Log::Captured().empty());

    m_Device->BeginFrame(Color::Black());
    m_Context->DrawSprite(*s, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    const Bitmap shot = Shoot("bad_sprite");
    EXPECT_TRUE(ColorNear(shot.At(540, 960), Color::Magenta()));
    EXPECT_TRUE(ColorNear(shot.At(540 + 40, 960 + 40), Color::Magenta()));
    EXPECT_TRUE(ColorNear(shot.At(540 + 60, 960), Color::Black()));
}

INSTANTIATE_TEST_SUITE_P(Files, BadSpriteTest,
                         ::testing::Values("sprites/does_not_exist.svg", "sprites/broken.svg", "sprites/broken.png"));

TEST_F(RenderFixture, EnlargedSvgIsRasterisedAtTheDrawnSizeAndStaysSharp) {
    // A 10 x 10 image with a black line a fifth of a pixel wide: at its own size the line is a faint grey,
    // so only drawing the SVG again at 400 px shows it as an 8 px solid black line.
    std::shared_ptr<Sprite> s = Sprites::Get("sprites/fine_line.svg");
    // Red appears in neither the line nor its surroundings, so a sprite that was not drawn cannot
    // pass the checks.
    m_Device->BeginFrame(Color::Red());
    m_Context->DrawSprite(*s, {0.0f, 0.0f}, 0.0f, {40.0f, 40.0f}, Color::White());
    const Bitmap shot = Shoot("sharp_svg");
    // The enlarged line is 8 px wide and reaches 4 px to each side of column 540, so 2 px off must
    // be black and 8 px off white.
    EXPECT_TRUE(ColorNear(shot.At(540 - 2, 960), Color::Black(), 2));
    EXPECT_TRUE(ColorNear(shot.At(540 + 2, 960), Color::Black(), 2));
    EXPECT_TRUE(ColorNear(shot.At(540 - 8, 960), Color::White(), 2));
    EXPECT_TRUE(ColorNear(shot.At(540 + 8, 960), Color::White(), 2));
}

// At the picture's own size images are blitted as surfaces; scaled into a smaller output they are textures.
struct CacheCase {
    const char* name;
    int outputW, outputH;
    // Expected answer of drawsToSurface(); it also picks the cache counter that should grow.
    bool surfaces;
};

class SpriteCacheTest : public ::testing::TestWithParam<CacheCase> {};

TEST_P(SpriteCacheTest, EachDrawnSizeIsRasterisedOnceAndOldSizesAreDropped) {
    const CacheCase c = GetParam();
    RenderDevice device(RenderDeviceDef{.outputWidth = c.outputW, .outputHeight = c.outputH});
    ASSERT_TRUE(device.isOpen());
    ASSERT_EQ(device.drawsToSurface(), c.surfaces);
    RenderContext ctx(device);
    CameraView view;
    view.orthographicSize = 9.6f;
    ctx.SetView(view);
    // Built directly, not through Sprites::Get, so the cache counts start from a sprite no other
    // test has drawn.
    auto s = std::make_shared<Sprite>("blue_circle", RenderFixtureDir() + "/sprites/blue_circle.svg");
    auto cached = [&] { return c.surfaces ? s->cachedSurfaceCount() : s->cachedTextureCount(); };
    device.BeginFrame(Color::Black());
    ctx.DrawSprite(*s, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    // Same size at another place: position is not part of what is cached, so the count stays at 1.
    ctx.DrawSprite(*s, {2.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    EXPECT_EQ(cached(), 1);
    ctx.DrawSprite(*s, {0.0f, 2.0f}, 0.0f, {1.5f, 1.5f}, Color::White());
    EXPECT_EQ(cached(), 2);
    // Widths run 0.2, 0.25, 0.3 and so on at a fixed height, twice as many as the cache may hold.
    // The count afterwards proves the limit, not which sizes were dropped.
    for (int i = 0; i < 2 * Sprite::kMaxCachedTextures; ++i)
        ctx.DrawSprite(*s, {0.0f, 0.0f}, 0.0f, {0.2f + 0.05f * i, 1.0f}, Color::White());
    EXPECT_EQ(cached(), Sprite::kMaxCachedTextures);
    EXPECT_EQ(s->cachedRasterCount(), 0) << "an untinted sprite keeps one copy of its pixels: its surface or texture";
    EXPECT_EQ(c.surfaces ? s->cachedTextureCount() : s->cachedSurfaceCount(), 0) << "only one kind is made";
}

// The last argument names the cases in test output; gtest needs such names to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Outputs, SpriteCacheTest,
                         ::testing::Values(CacheCase{"PictureSize", 1080, 1920, true},
                                           CacheCase{"HalfSize", 540, 960, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, ChangingTheTintReusesTheRasterisedSize) {
    // A colour tween gives a new tint every frame: that must never rasterise the SVG again.
    std::shared_ptr<Sprite> s = Sprites::Get("sprites/white_square.svg");
    m_Device->BeginFrame(Color::Black());
    for (int i = 0; i < 10; ++i)
        m_Context->DrawSprite(*s, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color(1.0f, i / 10.0f, 0.0f));
    // Ten tints at one size leave one raster. The squares are opaque and overlap exactly, so the
    // shot shows the last tint, with green at 9 / 10.
    EXPECT_EQ(s->cachedRasterCount(), 1);
    const Bitmap shot = Shoot("tint_last");
    EXPECT_TRUE(ColorNear(shot.At(540, 960), Color(1.0f, 0.9f, 0.0f)));
}

TEST_F(RenderFixture, PngSpriteKeepsItsPixelsWhenScaled) {
    // quad_colors.png is 2 x 2: red, green over blue, white. At 1 pixel per unit and scale 1 it is 2 units = 200 px.
    std::shared_ptr<Sprite> s = Sprites::Get("sprites/quad_colors.png");
    s->SetPixelsPerUnit(1.0f);
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawSprite(*s, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    const Bitmap shot = Shoot("png_sprite");
    // Each source pixel covers 100 px, so samples 90 px from the centre are well away from the
    // borders between colours, where smoothing could mix them. Adding to the row goes up, so +90
    // reads the image's top row.
    EXPECT_TRUE(ColorNear(shot.At(540 - 90, 960 + 90), Color::Red(), 8));
    EXPECT_TRUE(ColorNear(shot.At(540 + 90, 960 + 90), Color::Green(), 8));
    EXPECT_TRUE(ColorNear(shot.At(540 - 90, 960 - 90), Color::Blue(), 8));
    EXPECT_TRUE(ColorNear(shot.At(540 + 90, 960 - 90), Color::White(), 8));
}

} // namespace
} // namespace engine::test
