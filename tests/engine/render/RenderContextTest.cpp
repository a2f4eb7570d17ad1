// World drawing lands where the view says, with tint, rotation, flips and draw order; screen calls use y up.
#include "RenderFixture.h"

#include <vector>

namespace engine::test {
namespace {

// The fixture's view shows 100 pixels per world unit with the world origin at screen pixel (540, 960).
TEST_F(RenderFixture, SpriteIsCentredOnItsWorldPosition) {
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_square.svg");
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawSprite(*red, {1.0f, 2.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    const Bitmap shot = Shoot("world_position");
    // Square from x 590..690 and y 1110..1210 on a bottom-left screen.
    EXPECT_TRUE(ColorNear(shot.At(640, 1160), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(595, 1160), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(685, 1160), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(640, 1205), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(585, 1160), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(640, 1215), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(640, 1105), Color::Black()));
}

TEST_F(RenderFixture, SpritesSideBySideAtFractionalPixelsMeetWithoutAGap) {
    // Cells of 53.3 pixels: rounding each corner and size apart leaves a pixel column uncovered now and then.
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_square.svg");
    m_Device->BeginFrame(Color::Black());
    const float cell = 0.533f;
    for (int i = 0; i < 10; ++i)
        m_Context->DrawSprite(*red, {0.2f + cell * static_cast<float>(i), 0.0f}, 0.0f, {cell, cell}, Color::White());
    const Bitmap shot = Shoot("side_by_side");
    // From the first square's left edge to the last one's right edge, row 960 is red throughout.
    const int left = static_cast<int>(std::ceil(540.0f + 100.0f * (0.2f - cell / 2))) + 1;
    const int right = static_cast<int>(540.0f + 100.0f * (0.2f + cell * 9.5f)) - 1;
    for (int x = left; x <= right; ++x) ASSERT_TRUE(ColorNear(shot.At(x, 960), Color::Red())) << "column " << x;
    EXPECT_TRUE(ColorNear(shot.At(left - 3, 960), Color::Black()));
}

TEST_F(RenderFixture, QuarterTurnedSpritesAmongUprightOnesMeetWithoutASeam) {
    // A cannon's cell is its floor turned with the cannon; a turned copy placed by its corner and size apart
    // left a one-pixel column and row of what lies beneath on its left and bottom edges.
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_block.svg"); // square corners: cells meet edge to edge
    const float cell = 0.533f;
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f}) {
        m_Device->BeginFrame(Color::Black());
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const float angle = row == 1 && col == 1 ? turn : 0.0f;
                m_Context->DrawSprite(*red, {0.2f + cell * col, 0.1f + cell * row}, angle, {cell, cell}, Color::White());
            }
        const Bitmap shot = Shoot("quarter_turns");
        // Every pixel well inside the 3 x 3 block is red: no seam around the turned middle cell.
        const int x0 = static_cast<int>(std::ceil(540.0f + 100.0f * (0.2f - cell / 2))) + 1;
        const int x1 = static_cast<int>(540.0f + 100.0f * (0.2f + cell * 2.5f)) - 1;
        const int y0 = static_cast<int>(std::ceil(960.0f + 100.0f * (0.1f - cell / 2))) + 1;
        const int y1 = static_cast<int>(960.0f + 100.0f * (0.1f + cell * 2.5f)) - 1;
        int seams = 0;
        glm::ivec2 first(-1), last(-1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!ColorNear(shot.At(x, y), Color::Red())) {
                    if (seams++ == 0) first = {x, y};
                    last = {x, y};
                }
        EXPECT_EQ(seams, 0) << "turned by " << turn << ": seam pixels from (" << first.x << ", " << first.y << ") to ("
                            << last.x << ", " << last.y << ") in the block " << x0 << ".." << x1 << " x " << y0
                            << ".." << y1;
    }
}

TEST_F(RenderFixture, PivotAndCameraPositionMoveTheSprite) {
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_square.svg");
    red->SetPivot({0.0f, 0.0f});
    CameraView view = m_Context->view();
    view.position = {-1.0f, 0.0f};  // the camera one unit left pushes the world one unit right on screen
    m_Context->SetView(view);
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawSprite(*red, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    const Bitmap shot = Shoot("pivot_camera");
    // Lower-left corner at screen (640, 960).
    EXPECT_TRUE(ColorNear(shot.At(690, 1010), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(635, 1010), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(690, 955), Color::Black()));
}

struct TintCase {
    Color tint;
    Color background;
    Color expected;
};

class TintTest : public RenderFixture, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, TintMultipliesAndAlphaBlends) {
    const TintCase c = GetParam();
    std::shared_ptr<Sprite> white = Sprites::Get("sprites/white_square.svg");
    m_Device->BeginFrame(c.background);
    m_Context->DrawSprite(*white, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, c.tint);
    const Bitmap shot = Shoot("tint");
    EXPECT_TRUE(ColorNear(shot.At(540, 960), c.expected, 4));
}

INSTANTIATE_TEST_SUITE_P(Tints, TintTest,
                         ::testing::Values(TintCase{Color(0.0f, 0.5f, 1.0f), Color::Black(), Color(0.0f, 0.5f, 1.0f)},
                                           TintCase{Color(1, 1, 1, 0.5f), Color::Black(), Color(0.5f, 0.5f, 0.5f)},
                                           TintCase{Color(1, 0, 0, 0.25f), Color::Blue(), Color(0.25f, 0, 0.75f)},
                                           TintCase{Color(1, 1, 1, 0.0f), Color::Blue(), Color::Blue()}));

struct OrientationCase {
    const char* label;
    float rotationDeg;
    glm::vec2 scale;
    bool flipX;
    // Colour expected 60 px to the left, right, below and above the centre.
    Color left, right, below, above;
};

class OrientationTest : public RenderFixture, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(OrientationTest, RotationAndMirroringTurnTheImage) {
    // The bar is 2 x 1 units: green on its left half, yellow on its right half.
    const OrientationCase c = GetParam();
    std::shared_ptr<Sprite> bar = Sprites::Get("sprites/green_yellow_bar.svg");
    const Color bg = Color::Black();
    m_Device->BeginFrame(bg);
    m_Context->DrawSprite(*bar, {0.0f, 0.0f}, c.rotationDeg, c.scale, Color::White(), c.flipX);
    const Bitmap shot = Shoot(std::string("orientation_") + c.label);
    EXPECT_TRUE(ColorNear(shot.At(480, 960), c.left)) << "left";
    EXPECT_TRUE(ColorNear(shot.At(600, 960), c.right)) << "right";
    EXPECT_TRUE(ColorNear(shot.At(540, 900), c.below)) << "below";
    EXPECT_TRUE(ColorNear(shot.At(540, 1020), c.above)) << "above";
}

const Color kGreen = Color::Green();
const Color kYellow = Color(1, 1, 0);
const Color kBlack = Color::Black();

INSTANTIATE_TEST_SUITE_P(Cases, OrientationTest,
                         ::testing::Values(OrientationCase{"upright", 0, {1, 1}, false, kGreen, kYellow, kBlack, kBlack},
                                           OrientationCase{"ccw90", 90, {1, 1}, false, kBlack, kBlack, kGreen, kYellow},
                                           OrientationCase{"cw90", -90, {1, 1}, false, kBlack, kBlack, kYellow, kGreen},
                                           OrientationCase{"flipX", 0, {1, 1}, true, kYellow, kGreen, kBlack, kBlack},
                                           OrientationCase{"negativeScale", 0, {-1, 1}, false, kYellow, kGreen, kBlack, kBlack},
                                           OrientationCase{"flipAndScale", 0, {-1, 1}, true, kGreen, kYellow, kBlack, kBlack}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(RenderFixture, LaterDrawsCoverEarlierOnes) {
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_square.svg");
    std::shared_ptr<Sprite> blue = Sprites::Get("sprites/blue_circle.svg");
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawSprite(*red, {0.0f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    m_Context->DrawSprite(*blue, {0.5f, 0.0f}, 0.0f, {1.0f, 1.0f}, Color::White());
    const Bitmap shot = Shoot("draw_order");
    EXPECT_TRUE(ColorNear(shot.At(510, 960), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(560, 960), Color::Blue()));
    // Outside the circle but inside its box, the red square shows through the transparent corner.
    EXPECT_TRUE(ColorNear(shot.At(500, 1000), Color::Red()));
}

TEST_F(RenderFixture, SpriteOverWorldRectFillsItEdgeToEdge) {
    std::shared_ptr<Sprite> white = Sprites::Get("sprites/white_square.svg");
    m_Device->BeginFrame(Color::Black());
    // Cells of 0.37 units (37 px) side by side must not leave gaps between them.
    for (int i = 0; i < 5; ++i)
        m_Context->DrawQuad(Rect{i * 0.37f, 0.0f, 0.37f, 0.37f}, Color::White());
    m_Context->DrawSprite(*white, Rect{-2.0f, -3.0f, 1.0f, 2.0f}, Color(0, 1, 0));
    const Bitmap shot = Shoot("world_rects");
    for (int x = 541; x < 540 + 5 * 37 - 1; ++x) ASSERT_TRUE(ColorNear(shot.At(x, 978), Color::White())) << x;
    EXPECT_TRUE(ColorNear(shot.At(540 + 5 * 37 + 2, 978), Color::Black()));
    // The green sprite spans x 340..440, y 660..860.
    EXPECT_TRUE(ColorNear(shot.At(390, 760), Color::Green()));
    EXPECT_TRUE(ColorNear(shot.At(390, 850), Color::Green()));
    EXPECT_TRUE(ColorNear(shot.At(390, 870), Color::Black()));
}

TEST_F(RenderFixture, ScreenCallsHaveTheirOriginBottomLeft) {
    std::shared_ptr<Sprite> red = Sprites::Get("sprites/red_square.svg");
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawQuadScreen({0, 0, 100, 50}, Color::Green());
    m_Context->DrawSpriteScreen(*red, {980, 1820, 100, 100});
    const Bitmap shot = Shoot("screen_space");
    EXPECT_TRUE(ColorNear(shot.At(50, 25), Color::Green()));
    EXPECT_TRUE(ColorNear(shot.At(50, 55), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(50, 1895), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(1030, 1870), Color::Red()));
}

TEST_F(RenderFixture, ClipLimitsDrawingUntilCleared) {
    m_Device->BeginFrame(Color::Black());
    m_Context->SetClipScreen({0, 0, 540, 1920});
    m_Context->DrawQuadScreen({0, 0, 1080, 100}, Color::Green());
    m_Context->ClearClip();
    m_Context->DrawQuadScreen({0, 200, 1080, 100}, Color::Blue());
    const Bitmap shot = Shoot("clip");
    EXPECT_TRUE(ColorNear(shot.At(500, 50), Color::Green()));
    EXPECT_TRUE(ColorNear(shot.At(600, 50), Color::Black()));
    EXPECT_TRUE(ColorNear(shot.At(600, 250), Color::Blue()));
}

TEST_F(RenderFixture, CircleAndRotatedQuadCoverTheirShapesOnly) {
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawCircle({-2.0f, 0.0f}, 1.0f, Color::Red());
    m_Context->DrawQuad(glm::vec2{2.0f, 0.0f}, glm::vec2{2.0f, 2.0f}, 45.0f, Color::Green());
    const Bitmap shot = Shoot("circle_quad");
    // Circle of radius 100 px around (340, 960).
    EXPECT_TRUE(ColorNear(shot.At(340, 960), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(340 + 95, 960), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(340 + 75, 960 + 75), Color::Black()));
    // A diamond around (740, 960): its tips reach 141 px, its box corners stay empty.
    EXPECT_TRUE(ColorNear(shot.At(740 + 135, 960), Color::Green()));
    EXPECT_TRUE(ColorNear(shot.At(740, 960 + 135), Color::Green()));
    EXPECT_TRUE(ColorNear(shot.At(740 + 90, 960 + 90), Color::Black()));
}

TEST_F(RenderFixture, StripBlendsItsVertexColours) {
    // A horizontal band 4 units long, opaque white at the left end fading to clear at the right end.
    const std::vector<glm::vec2> pts = {{-2, -0.5f}, {-2, 0.5f}, {2, -0.5f}, {2, 0.5f}};
    const std::vector<Color> colors = {Color::White(), Color::White(), Color::White().WithAlpha(0), Color::White().WithAlpha(0)};
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawPolygonStrip(pts, colors);
    const Bitmap shot = Shoot("strip");
    EXPECT_GT(shot.At(350, 960).r, 0.9f);
    EXPECT_NEAR(shot.At(540, 960).r, 0.5f, 0.05f);
    EXPECT_LT(shot.At(730, 960).r, 0.1f);
    EXPECT_TRUE(ColorNear(shot.At(540, 1020), Color::Black()));
    // Mismatched colour counts are refused rather than read past the end.
    m_Device->BeginFrame(Color::Black());
    m_Context->DrawPolygonStrip(pts, std::span<const Color>(colors.data(), 2));
    EXPECT_TRUE(ColorNear(Shoot("strip_refused").At(540, 960), Color::Black()));
}

} // namespace
} // namespace engine::test
