// The sliding popup: the default motion, the backdrop's fades, the frame rates by scene, no backdrop, and a
// screenshot of a popup at rest over a menu.
#include "ScreenStage.h"

#include "screens/GUIBasePopup.h"

#include "engine/app/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using screens_test::Kind;
using screens_test::ScreenDef;
using screens_test::ScreenStage;
using ScreenMgr::GUIBasePopup;
using Priority = ScreenMgr::ScreenManager::LayerPriority;

// The tests step to one frame short of each count and then past it, so rounding on the last frame
// does not decide the result.
constexpr int kInFrames = 42;  // 0.7 s at 60 frames a second
constexpr int kOutFrames = 15; // 0.25 s

// The cast to a reference throws std::bad_cast if the named screen was not defined with
// Kind::Sliding, so a wrong definition fails the test at once.
GUIBasePopup& Sliding(ScreenStage& stage, const std::string& name) {
    return dynamic_cast<GUIBasePopup&>(stage.screen(name));
}

// OnActivated and OnDeactivated are called directly and not through the manager, so the frame
// counts hold only the popup's own motion, with no wait for a manager pass.
TEST(GUIBasePopup, WithTheDefaultsThePanelComesDown1200UnitsIn07SecondsAndLeavesIn025) {
    ScreenStage stage({{"Pause", Kind::Sliding, Priority::Popup}});
    GUIBasePopup& popup = Sliding(stage, "Pause");
    engine::RectTransform& content = *popup.popupContent;
    popup.OnActivated();
    // No frame has run yet: the start position is set inside OnActivated itself, so the panel is
    // never drawn at rest before it slides.
    EXPECT_EQ(content.anchoredPosition(), glm::vec2(0.0f, 1200.0f));
    stage.host().Step(kInFrames - 1);
    EXPECT_GT(content.anchoredPosition().y, 0.0f);
    EXPECT_TRUE(popup.IsTransitioning());
    // This makes 43 frames in all, one more than the 42 of the entrance.
    stage.host().Step(2);
    EXPECT_EQ(content.anchoredPosition(), glm::vec2(0.0f));
    EXPECT_FALSE(popup.IsTransitioning());
    EXPECT_TRUE(popup.canvasGroupOf()->blocksRaycasts()); // the gate opens when the slide completes

    popup.OnDeactivated(true, false);
    // At 14 of the 15 exit frames the object must still be active, because switching it off early
    // would cut the slide short.
    stage.host().Step(kOutFrames - 1);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_LT(content.anchoredPosition().y, 1200.0f);
    stage.host().Step(2);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // The exit ends where an entrance begins, at y = 1200.
    EXPECT_EQ(content.anchoredPosition(), glm::vec2(0.0f, 1200.0f));
}

TEST(GUIBasePopup, TheBackdropStartsEachEntranceClearAndEndsAtItsFirstAlpha) {
    ScreenStage stage({{"Pause", Kind::Sliding, Priority::Popup}});
    GUIBasePopup& popup = Sliding(stage, "Pause");
    engine::Image& backdrop = *popup.GetComponent<engine::Image>();
    // The alpha has to be read before the first OnActivated, which sets it to 0. The stage's
    // template gives the backdrop 0.6.
    const float authored = backdrop.color().a;
    // The second round matters most: it starts from a backdrop left half faded by the first exit.
    // A popup that took its target alpha anew at each entrance would end the second one too faint.
    for (int round = 0; round < 2; ++round) {
        popup.OnActivated();
        EXPECT_EQ(backdrop.color().a, 0.0f) << "round " << round;
        stage.host().Step(kInFrames + 1);
        EXPECT_FLOAT_EQ(backdrop.color().a, authored) << "round " << round;
        popup.OnDeactivated(true, false);
        stage.host().Step(kOutFrames + 1);
        // The fade out takes the entrance's 0.7 s, so the popup is gone before its backdrop has cleared.
        EXPECT_FALSE(popup.gameObject().activeSelf());
        // Only 16 frames of a 42-frame fade have run here, so the alpha lies strictly between 0
        // and its first value.
        EXPECT_GT(backdrop.color().a, 0.0f);
        EXPECT_LT(backdrop.color().a, authored);
    }
    // The remembered alpha is still the first one, although both exits left the image at a lower
    // value.
    EXPECT_EQ(popup.normalShadowAlpha(), authored);
}

// The scene string is both the scene to load and the suffix of the test's name; afterExit is the
// frame rate expected once the popup has gone.
struct SceneRateCase {
    const char* scene;
    int afterExit;
};

// GoogleTest finds this overload by argument type and prints the scene in its messages in place of
// the struct's raw bytes.
void PrintTo(const SceneRateCase& c, std::ostream* os) { *os << c.scene; }

class GUIBasePopupFrameRate : public ::testing::TestWithParam<SceneRateCase> {};

TEST_P(GUIBasePopupFrameRate, Is60WhileAnimating30AtRestAndAfterAnExitDependsOnTheScene) {
    ScreenStage stage({{"Pause", Kind::Sliding, Priority::Popup}}, "", GetParam().scene);
    GUIBasePopup& popup = Sliding(stage, "Pause");
    // The popup is never expected to set 45, so the 60 read after OnActivated must come from the
    // popup and not from an earlier setting.
    engine::Application::SetTargetFrameRate(45);
    popup.OnActivated();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    stage.Settle();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    popup.OnDeactivated(true, false);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The exit has already set 60 when it began. Putting 45 back shows that the final rate is
    // written again later, which matters for Map, where 60 is expected at both moments.
    engine::Application::SetTargetFrameRate(45);
    stage.Settle();
    EXPECT_EQ(engine::Application::targetFrameRate(), GetParam().afterExit);
}

// The stage registers only Home and Map; with another scene name its constructor throws.
INSTANTIATE_TEST_SUITE_P(GUIBasePopup, GUIBasePopupFrameRate,
                         ::testing::Values(SceneRateCase{"Home", 30}, SceneRateCase{"Map", 60}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(GUIBasePopup, WithoutABackdropOnlyThePanelSlides) {
    // The flag has to be cleared before the stage is built, since the template reads it to decide
    // whether the root gets an Image.
    ScreenDef def{"Bare", Kind::Sliding, Priority::Popup};
    def.backdrop = false;
    ScreenStage stage({def});
    GUIBasePopup& popup = Sliding(stage, "Bare");
    popup.OnActivated();
    EXPECT_EQ(popup.backgroundShadow(), nullptr);
    stage.Settle();
    EXPECT_EQ(popup.popupContent->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_TRUE(popup.IsVisible());
}

// The box is 760 by 140 whatever the text, and the position is relative to the parent, with
// positive y upwards.
engine::Text* AddLabel(engine::Transform& parent, const std::string& name, const std::string& text, int size,
                       glm::vec2 at, engine::Color color) {
    auto* rt = engine::RectTransform::Create(name, &parent);
    rt->SetSizeDelta({760, 140});
    rt->SetAnchoredPosition(at);
    auto* label = rt->gameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

TEST(GUIBasePopup, AtRestThePanelSitsCentredOverTheDimmedMenu) {
    const engine::Color menuColor = engine::Color::FromBytes(52, 168, 160);
    const engine::Color panelColor = engine::Color::FromBytes(250, 246, 238);
    ScreenDef menu{"Menu"};
    menu.decorate = [menuColor](engine::GameObject& go) {
        go.AddComponent<engine::Image>()->SetColor(menuColor);
        AddLabel(go.transform(), "Title", "TREZMO", 120, {0, 700}, engine::Color::White());
    };
    ScreenDef pause{"Pause", Kind::Sliding, Priority::Popup};
    pause.decorate = [](engine::GameObject& go) {
        // Find succeeds because decorate runs after the template has made the Content child.
        // Renaming that child in the stage would break this line.
        engine::Transform& content = *go.transform().Find("Content");
        AddLabel(content, "Heading", "Paused", 80, {0, 160}, engine::Color::FromBytes(40, 44, 60));
        auto* button = engine::RectTransform::Create("Resume", &content);
        button->SetSizeDelta({420, 130});
        button->SetAnchoredPosition({0, -140});
        button->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(240, 120, 60));
        AddLabel(*button, "Label", "Resume", 56, {0, 0}, engine::Color::White());
    };
    ScreenStage stage({menu, pause}, "Menu");
    // Shown by itself over the current menu: through the manager the menu would be closed first.
    Sliding(stage, "Pause").OnActivated();
    stage.Settle();
    // Visible lists the screens in sibling order, so this also checks that the popup comes after
    // the menu. The pixel checks below mean nothing unless both are on screen.
    ASSERT_EQ(stage.Visible(), (std::vector<std::string>{"Menu", "Pause"}));

    const std::filesystem::path dir = std::filesystem::path(TREZMO_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "sliding_popup_at_rest.png").string();
    ASSERT_TRUE(stage.host().Screenshot(file));
    const engine::Bitmap shot = engine::Bitmap::Load(file);
    // The sample points below are fixed pixels and hold only for a 1080 x 1920 picture.
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    // The panel (800 x 600 at the centre) shows its own colour; the menu around it shows through the
    // backdrop, darker than its own colour.
    const engine::Color inPanel = shot.At(540 - 350, 960 + 250);
    // The sample is at (190, 1210), 50 pixels inside two edges of a panel that spans 140 to 940
    // across and 660 to 1260 down. At 250 from the centre line it misses the heading and the
    // button, so only the panel's colour is read.
    EXPECT_NEAR(inPanel.r, panelColor.r, 0.02f);
    EXPECT_NEAR(inPanel.g, panelColor.g, 0.02f);
    // x = 100 is left of the panel, which begins at 140, and of the title's box, which begins at
    // 160.
    const engine::Color outside = shot.At(100, 300);
    // The menu's green is 168/255, about 0.66. Under a backdrop of green 0.07 and alpha 0.6, plain
    // blending gives 0.6 * 0.07 + 0.4 * 0.66, about 0.31, which lies between the two bounds.
    EXPECT_LT(outside.g, menuColor.g - 0.2f);
    EXPECT_GT(outside.g, 0.05f);
}

} // namespace
