// Canvas fitting: the scaler's match weight by screen shape, the "SafeArea" anchors with the 25-pixel lift,
// a canvas without that child, and the frame rate set at start-up.
#include "puzzle/ui/CanvasResize.h"
#include "puzzle/ui/FrameSetting.h"

#include "engine/app/Application.h"
#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Kelvo::Trezmo::UI::CanvasResize;

/// A headless screen of the given size with one scene, "Home": a canvas carrying CanvasResize and a child
/// (named "SafeArea" unless told otherwise). The safe area, when given, is set before the scene loads.
engine::TestHostDef ScreenOf(int width, int height) {
    engine::TestHostDef def;
    def.screenWidth = width;
    def.screenHeight = height;
    return def;
}

// Loads the scene in its constructor, so a test can read the fitted values at once. The pointers
// belong to the scene and are valid only while the host lives. The scene callback captures this,
// so the struct must stay where it was built.
struct FittedCanvas {
    engine::TestHost host;
    engine::CanvasScaler* scaler = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* child = nullptr;

    FittedCanvas(int width, int height, std::optional<engine::Rect> safeArea = std::nullopt,
                 const std::string& childName = "SafeArea")
        : host(ScreenOf(width, height)) {
        if (safeArea) engine::Screen::SetSafeArea(*safeArea);
        // Drops the "Home" of an earlier case, whose callback would write into a struct that no
        // longer exists.
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("Home", [this, childName](engine::Scene&) {
            engine::GameObject* go = engine::CreateGameObject("Canvas");
            go->AddComponent<engine::RectTransform>();
            canvas = go->AddComponent<engine::Canvas>();
            scaler = go->AddComponent<engine::CanvasScaler>();
            child = engine::RectTransform::Create(childName, &go->transform());
            // Values that no safe-area case expects, so a test can tell anchors that were written
            // from anchors left alone.
            child->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
            // Added last, when the canvas, the scaler and the child it works on are all there.
            go->AddComponent<CanvasResize>();
        });
        host.LoadScene("Home");
    }
};

struct ShapeCase {
    const char* name;
    int width;
    int height;
    // 0 scales by width against 1080, 1 by height against 1920. A 1200 x 1920 screen with weight 0
    // gives 1200 / 1080, about 1.11.
    float weight;
    float scaleFactor; // the canvas's factor that the weight gives against 1080 x 1920
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class CanvasShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShape, TallScreensFitTheWidthAndTheRestFitTheHeight) {
    const ShapeCase& c = GetParam();
    FittedCanvas f(c.width, c.height);
    // Compared exactly, because the weight is one end or the other and not a blend.
    EXPECT_EQ(f.scaler->matchWidthOrHeight(), c.weight);
    EXPECT_NEAR(f.canvas->scaleFactor(), c.scaleFactor, 1e-4f);
}

// The choice goes by height over width: 1.6 still fits the width, while exactly 1.5 fits the
// height, as do 1.33 for the tablet and 0.56 for landscape. The two cases at 1.5 and 1.6 hold the
// switch between them.
INSTANTIATE_TEST_SUITE_P(
    CanvasResize, CanvasShape,
    ::testing::Values(ShapeCase{"phone_1080x1920", 1080, 1920, 0.0f, 1.0f},
                      ShapeCase{"tablet_1536x2048", 1536, 2048, 1.0f, 2048.0f / 1920.0f},
                      ShapeCase{"long_phone_1080x2400", 1080, 2400, 0.0f, 1.0f},
                      ShapeCase{"ratio_1_6_band", 1200, 1920, 0.0f, 1200.0f / 1080.0f},
                      ShapeCase{"ratio_exactly_1_5", 1280, 1920, 1.0f, 1.0f},
                      ShapeCase{"landscape", 1920, 1080, 1.0f, 1080.0f / 1920.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct SafeCase {
    const char* name;
    engine::Rect safe;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
};

void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.name; }

class SafeArea : public ::testing::TestWithParam<SafeCase> {};

// Anchors are the safe area's edges divided by the screen size. An area from y 48 with height 1800
// is lifted by 25, giving 73 / 1920 and 1873 / 1920. One that starts at y 0 is not lifted, so its
// top stays at 1800 / 1920. The sides never get the lift.
TEST_P(SafeArea, AnchorsTheChildToTheSafeAreaRaisedWhenItStartsAboveTheBottom) {
    const SafeCase& c = GetParam();
    FittedCanvas f(1080, 1920, c.safe);
    EXPECT_NEAR(f.child->anchorMin().x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(f.child->anchorMin().y, c.anchorMin.y, 1e-6f);
    EXPECT_NEAR(f.child->anchorMax().x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(f.child->anchorMax().y, c.anchorMax.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasResize, SafeArea,
    ::testing::Values(SafeCase{"whole_screen", {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
                      SafeCase{"from_the_bottom_edge", {0, 0, 1080, 1800}, {0, 0}, {1, 1800.0f / 1920}},
                      SafeCase{"above_the_bottom_edge", {0, 48, 1080, 1800}, {0, 73.0f / 1920}, {1, 1873.0f / 1920}},
                      SafeCase{"notched_sides", {40, 48, 1000, 1800}, {40.0f / 1080, 73.0f / 1920},
                               {1040.0f / 1080, 1873.0f / 1920}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasResize, WithoutASafeAreaChildTheCanvasIsStillScaledAndNothingIsAnchored) {
    // The safe area starts at y 48, so anchoring the wrong child would show up as a change from
    // 0.2 and 0.8.
    FittedCanvas f(1536, 2048, engine::Rect{0, 48, 1536, 1900}, "Content");
    EXPECT_EQ(f.scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(f.child->anchorMin(), glm::vec2(0.2f));
    EXPECT_EQ(f.child->anchorMax(), glm::vec2(0.8f));
}

TEST(FrameSetting, Sets60FramesASecondAndOutlivesSceneLoads) {
    engine::TestHost host;
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("Home", [](engine::Scene&) {
        engine::CreateGameObject("Frame Rate")->AddComponent<Kelvo::Trezmo::UI::FrameSetting>();
    });
    engine::SceneManager::AddToBuildList("Map", [](engine::Scene&) {});
    // A rate other than 60, so that the 60 read below must have been set while Home loaded.
    engine::Application::SetTargetFrameRate(25);
    ASSERT_TRUE(host.LoadScene("Home"));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // Map's callback creates nothing, so a "Frame Rate" found afterwards must have survived from
    // Home.
    ASSERT_TRUE(host.LoadScene("Map"));
    // A frame passes first, so that objects going away with the old scene are gone before the
    // lookup.
    host.Step();
    EXPECT_NE(engine::FindByName("Frame Rate"), nullptr);
}

} // namespace
