// Layout: anchors, pivots and nested rectangles; canvas scale factors per screen and match; the safe area.
#include "UIFixture.h"

#include "engine/ui/Screen.h"

namespace engine::test {
namespace {

// Checks rectangle arithmetic against numbers worked out by hand. One table places a child in a
// fixed parent, and another builds a host per screen size and compares the canvas's scale factor
// and size. The single tests change a parent, a transform, an offset, the match or the safe area
// and read the result with no frame stepped in between, so the new values have to be there at
// once. In the tests on the shared fixture the screen is 1080 x 1920 at scale 1, which makes
// canvas units equal to pixels and puts the centre at (540, 960).
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen; // expected screen rectangle inside a 400 x 200 parent whose lower-left corner is at (100, 300)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, ChildRectangleFollowsAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    RectTransform* parent = RectTransform::Create("Parent", &canvas());
    // With anchors and pivot all at zero, the anchored position is the parent's lower-left corner
    // on the screen.
    parent->SetLayout({0, 0}, {0, 0}, {0, 0}, {400, 200}, {100, 300});
    RectTransform* child = RectTransform::Create("Child", parent);
    child->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
    const Rect r = child->worldRect();
    EXPECT_NEAR(r.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(r.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(r.width, c.screen.width, 1e-3f);
    EXPECT_NEAR(r.height, c.screen.height, 1e-3f);
    // The anchored position is what was set, whatever the local position had to become.
    EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
}

// The parent spans 100 to 500 across and 300 to 500 up, with its centre at (300, 400). "Centred"
// therefore starts at 300 - 50 and 400 - 25. Where the anchors are apart, the size delta is added
// to the distance between them: "StretchInset" is 400 - 40 by 200 - 20. "StretchWidthTopBar" hangs
// from its top edge at 500, so it starts at 440.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 375, 100, 50}},
        LayoutCase{"CentredMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, -20}, {280, 355, 100, 50}},
        LayoutCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {400, 450, 100, 50}},
        LayoutCase{"LowerLeftPivotOnCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {300, 400, 100, 50}},
        LayoutCase{"StretchFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        LayoutCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {120, 310, 360, 180}},
        LayoutCase{"StretchWidthTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {100, 440, 400, 60}},
        LayoutCase{"StretchHeightLeftColumn", {0, 0}, {0, 1}, {0, 0.5f}, {80, 0}, {10, 0}, {110, 300, 80, 200}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(UIFixture, ParentResizeMovesStretchedChildrenAndKeepsAnchoredPositions) {
    RectTransform* parent = RectTransform::Create("Panel", &canvas());
    parent->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
    RectTransform* fill = RectTransform::Create("Fill", parent);
    fill->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    RectTransform* corner = RectTransform::Create("Corner", fill);
    corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5});
    // Only the outermost rectangle is changed. The fill becomes 600 - 20 by 200 - 20, and its own
    // child has to follow through two levels.
    parent->SetSizeDelta({600, 200});
    EXPECT_NEAR(fill->worldRect().width, 580.0f, 1e-3f);
    EXPECT_NEAR(fill->worldRect().height, 180.0f, 1e-3f);
    // The corner box hangs 5 units inside the top-right corner of the fill, wherever that went.
    const Rect c = corner->worldRect();
    // Half of the fill's 580 and 180 gives the 290 and 90 added to the screen centre.
    EXPECT_NEAR(c.x + c.width, 540 + 290 - 5, 1e-3f);
    EXPECT_NEAR(c.y + c.height, 960 + 90 - 5, 1e-3f);
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-5, -5));
}

TEST_F(UIFixture, MovingTheTransformUpdatesTheAnchoredPositionAndScaleApplies) {
    RectTransform* box = RectTransform::Create("Box", &canvas());
    box->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    box->SetPosition({640, 1060, 0}); // world space is screen pixels
    // The anchors are at the canvas centre, so the position is (640 - 540, 1060 - 960).
    EXPECT_EQ(box->anchoredPosition(), glm::vec2(100, 100));
    // Scaling works about the pivot, here the middle, so the box changes size while its centre
    // stays at 640.
    box->SetLocalScale({2, 0.5f, 1});
    const Rect r = box->worldRect();
    EXPECT_NEAR(r.width, 200.0f, 1e-3f);
    EXPECT_NEAR(r.height, 50.0f, 1e-3f);
    EXPECT_NEAR(r.center().x, 640.0f, 1e-3f);
    // Corners are relative to the anchors: the lower-left one is at (50, 50), the upper-right one at (150, 150).
    box->SetOffsetMin({40, 50});
    // The left edge moves out by 10 while the other three stay, so only the width grows. Offsets
    // and size delta are in unscaled units: the box counts as 100 wide here, not 200.
    EXPECT_EQ(box->sizeDelta(), glm::vec2(110, 100));
    EXPECT_EQ(box->offsetMax(), glm::vec2(150, 150));
}

struct ScaleCase {
    int width, height;
    float match;
    float factor;
    glm::vec2 canvasSize;
};

// Not based on UIFixture, because each case needs a host with its own screen size.
class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, ReferenceResolutionMatchedByWidthOrHeight) {
    const ScaleCase& c = GetParam();
    TestHostDef def;
    def.screenWidth = c.width;
    def.screenHeight = c.height;
    TestHost host(def);
    GameObject* go = CreateGameObject("Canvas");
    auto* rt = go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    // The cases count on a scaler whose reference resolution is 1080 x 1920 without being told.
    // For 1536 x 2048 at match 0 the factor is 1536 / 1080, about 1.42, and the height becomes
    // 2048 / 1.42 = 1440 units. At match 1 it is 2048 / 1920, and the width becomes 1440.
    go->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
    EXPECT_NEAR(rt->rect().width, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(rt->rect().height, c.canvasSize.y, 0.05f);
    // Whatever the scale, the canvas covers the screen exactly.
    EXPECT_EQ(rt->worldRect(), (Rect{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}));
    EXPECT_EQ(canvas->pixelRect(), rt->worldRect());
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaling,
                         ::testing::Values(ScaleCase{1080, 1920, 0.0f, 1.0f, {1080, 1920}},
                                           ScaleCase{1080, 1920, 1.0f, 1.0f, {1080, 1920}},
                                           ScaleCase{1536, 2048, 0.0f, 1536.0f / 1080.0f, {1080, 1440}},
                                           ScaleCase{1536, 2048, 1.0f, 2048.0f / 1920.0f, {1440, 1920}},
                                           ScaleCase{540, 960, 0.5f, 0.5f, {1080, 1920}}));

TEST_F(UIFixture, CanvasScalerFactorBlendsWidthAndHeightOnALogScale) {
    // A screen twice as wide and four times as tall as the reference: 2 at match 0, 4 at 1, sqrt(8) between.
    EXPECT_NEAR(m_Scaler->ScaleFactorFor({2160, 7680}), 2.0f, 1e-4f);
    m_Scaler->SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(m_Scaler->ScaleFactorFor({2160, 7680}), 4.0f, 1e-4f);
    // Halfway between the logarithms: log2 of 2 and 4 are 1 and 2, their mean is 1.5, and 2 to the
    // power 1.5 is sqrt(8). A plain average would give 3.
    m_Scaler->SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(m_Scaler->ScaleFactorFor({2160, 7680}), std::sqrt(8.0f), 1e-4f);
}

TEST_F(UIFixture, SafeAreaIsTheScreenUntilSetAndGoesWithTheWorld) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSafeArea({0, 48, 1080, 1800});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 48, 1080, 1800}));
    // A width of zero is enough to make the area empty. The last accepted area stays, and the
    // refusal is logged.
    Screen::SetSafeArea({0, 0, 0, 100});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 48, 1080, 1800})) << "an empty area is refused";
    EXPECT_TRUE(host().LogContains("safe area"));
    // The old host must be gone before the next one is made, and host() must not be used after
    // this. The log is checked above for that reason.
    m_Host.reset();
    TestHost next;
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
}

} // namespace
} // namespace engine::test
