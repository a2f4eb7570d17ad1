// The in-game screens: the fade, the level HUD and its check boxes, the win overlay's one tap, the
// coming-soon popup's buttons, the instruction and the camera shake.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "puzzle/ui/GUIComingSoon.h"
#include "puzzle/ui/GUILevelController.h"
#include "puzzle/ui/GUITransition.h"
#include "puzzle/ui/GUIWin.h"
#include "core/GlobalData.h"

#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace flow_test {
namespace {

using namespace Kelvo::Trezmo;
using engine::SwipeDirection;

int LitBoxes(UI::GUILevelController& hud) {
    int lit = 0;
    // The bool adds 0 or 1, and an empty entry counts as unlit.
    for (const auto& box : hud.m_CheckBoxImages) lit += box && box->enabled();
    return lit;
}

TEST_F(GamePlayFixture, TheFadeStartsBlackAndTakesHalfASecondEachWay) {
    ASSERT_TRUE(StartLevel(4, 0));
    UI::GUITransition& fade = *Display()->m_Transition;
    // Puts the fade back to black, since starting the level has already run it once.
    fade.Configure();
    EXPECT_EQ(fade.m_TransitionImage->color(), engine::Color::Black());
    EXPECT_TRUE(fade.m_TransitionImage->raycastTarget());
    // Shared with the callbacks, which hold their own copies of the pointer. The count runs on
    // over both fades: 1 after Hide, 2 after Show.
    auto calls = std::make_shared<int>(0);
    fade.Hide([calls] { ++*calls; });
    // 0.45 s and then 0.55 s lie on either side of the half second, so the callback must come
    // neither early nor late.
    Wait(0.45);
    EXPECT_EQ(*calls, 0);
    EXPECT_GT(fade.m_TransitionImage->color().a, 0.0f);
    EXPECT_TRUE(fade.m_TransitionImage->raycastTarget()); // presses stop at it while black shows
    Wait(0.1);
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(fade.m_TransitionImage->color().a, 0.0f);
    EXPECT_FALSE(fade.m_TransitionImage->raycastTarget());
    fade.Show([calls] { ++*calls; });
    EXPECT_TRUE(fade.m_TransitionImage->raycastTarget());
    Wait(0.55);
    EXPECT_EQ(*calls, 2);
    EXPECT_EQ(fade.m_TransitionImage->color().a, 1.0f);
}

struct HudCase {
    int level, variant;
    const char* text;
    int lit;
};

class LevelHud : public GamePlayFixture, public ::testing::WithParamInterface<HudCase> {};

TEST_P(LevelHud, ShowsTheStoredLevelAndOneBoxPerVariantWon) {
    const HudCase& c = GetParam();
    // Level 0 stands for nothing stored, as on a first start; the HUD must then show "Level 1"
    // with no box lit.
    if (c.level > 0) {
        SetPref("prefs_current_level", c.level);
        SetPref("prefs_current_level_suffix", c.variant);
    }
    ASSERT_TRUE(host->LoadScene("GamePlay"));
    host->Step(2); // configured at the start of the manager's start-up, whether the level exists or not
    UI::GUILevelController& hud = *Display()->m_LevelDisplayController;
    EXPECT_EQ(hud.m_LevelText->text(), c.text);
    EXPECT_EQ(LitBoxes(hud), c.lit);
}

INSTANTIATE_TEST_SUITE_P(GameDisplay, LevelHud,
                         ::testing::Values(HudCase{0, 0, "Level 1", 0}, HudCase{12, 2, "Level 12", 2},
                                           HudCase{4, 1, "Level 4", 1}));

TEST_F(GamePlayFixture, AWinLightsOneMoreBoxWithoutReadingThePreferencesAgain) {
    ASSERT_TRUE(StartLevel(4, 1));
    UI::GUILevelController& hud = *Display()->m_LevelDisplayController;
    ASSERT_EQ(LitBoxes(hud), 1);
    SwipeAndLand(SwipeDirection::Right);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    // The win has stored variant 2 by now. The HUD goes from one lit box to two and keeps its
    // level text.
    host->Step(2);
    EXPECT_EQ(Pref("prefs_current_level_suffix"), 2);
    EXPECT_EQ(LitBoxes(hud), 2);
    EXPECT_EQ(hud.m_LevelText->text(), "Level 4");
}

TEST_F(GamePlayFixture, OnlyTheFirstTapOnTheWinOverlayGoesOn) {
    ASSERT_TRUE(StartLevel(4, 0));
    SwipeAndLand(SwipeDirection::Right);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    UI::GUIWin& win = *Display()->m_WinController;
    ASSERT_TRUE(win.m_Container->activeSelf());
    // Counted before the tap, so that exactly one more load can be asked for afterwards. A second
    // tap that got through would also show in the stored variant, which has to be 1.
    const int loads = LogCount("Scene \"GamePlay\" loaded.");
    host->Tap(540, 960);
    // The flag falls within the first tap, before the fade has ended, and that is what makes the
    // second tap do nothing.
    EXPECT_FALSE(win.m_ListeningForTapping);
    host->Tap(540, 960); // during the fade: does not skip another level
    ASSERT_TRUE(StepUntilState(GameState::Playing));
    EXPECT_EQ(LogCount("Scene \"GamePlay\" loaded."), loads + 1);
    EXPECT_EQ(GlobalData::CurrentGameAction, GameAction::NEXT);
    EXPECT_EQ(Pref("prefs_current_level_suffix"), 1);
}

// The centre of a UI object on the screen, in pixels.
glm::vec2 ScreenCentre(const std::string& name) {
    engine::GameObject* go = engine::FindByName(name);
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
    // A missing object, or one without a RectTransform, gives (-1, -1), which lies off the screen.
    return rect ? rect->worldRect().center() : glm::vec2(-1.0f);
}

TEST_F(GamePlayFixture, NothingUnderTheFadeOrTheWinOverlayCanBePressed) {
    SetPref("prefs_current_level", 4);
    // Loaded directly and stepped five frames, so the first tap lands while the fade still covers
    // the settings button.
    ASSERT_TRUE(host->LoadScene("GamePlay"));
    host->Step(5); // still black
    host->Tap(ScreenCentre("SettingsButton"));
    ASSERT_TRUE(StepUntilState(GameState::Playing));
    SwipeAndLand(SwipeDirection::Right);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    host->Tap(ScreenCentre("ShopButton")); // the overlay's tap, and nothing else
    // Read once at the end, so a single count covers both taps. The listening flag below shows
    // that the second tap did reach the overlay.
    const std::vector<std::string> effects = Effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "click"), 0);
    EXPECT_FALSE(Display()->m_WinController->m_ListeningForTapping);
}

struct SoonCase {
    const char* name;
    // A pointer to the member function a button calls, so one test body runs both. The level
    // differs afterwards, 4 or 1, while the variant goes back to 0 in both cases.
    void (UI::GUIComingSoon::*button)();
    int level; // stored after the reload
};

class ComingSoonButtons : public GamePlayFixture, public ::testing::WithParamInterface<SoonCase> {};

TEST_P(ComingSoonButtons, ClickFirstThenTheActionAfterTheHalfSecondExit) {
    // Variant 2 is the last one of level 4 here, so winning it brings up the coming-soon popup.
    ASSERT_TRUE(StartLevel(4, 2));
    SwipeAndLand(SwipeDirection::Right);
    ASSERT_TRUE(StepUntilState(GameState::Win));
    host->Step(2);
    UI::GUIComingSoon& soon = *Display()->m_ComingSoonController;
    ASSERT_TRUE(soon.m_ShadowImage->enabled());
    Wait(0.6); // the panel is in
    // Taken after the sounds of the win, so the two presses together may add one effect and no
    // more.
    const size_t before = Effects().size();
    engine::Ref<GameManager> manager(Manager());
    (soon.*GetParam().button)();
    (soon.*GetParam().button)(); // a second press while it leaves is ignored
    ASSERT_EQ(Effects().size(), before + 1);
    EXPECT_EQ(Effects().back(), "click");
    // At 0.45 s the panel is still leaving and the shadow is on; at 0.55 s the shadow is off. The
    // exit thus ends at about half a second, and the reload comes after it.
    Wait(0.45);
    EXPECT_TRUE(soon.isHiding());
    EXPECT_TRUE(soon.m_ShadowImage->enabled());
    Wait(0.1); // the panel is out: the manager's action fades to black and reloads
    EXPECT_FALSE(soon.m_ShadowImage->enabled());
    ASSERT_TRUE(StepUntilState(GameState::StartUp, 1.0));
    EXPECT_FALSE(manager);
    // One load from StartLevel and one from the button; the ignored second press must not add a
    // third.
    EXPECT_EQ(LogCount("Scene \"GamePlay\" loaded."), 2);
    EXPECT_EQ(Pref("prefs_current_level"), GetParam().level);
    EXPECT_EQ(Pref("prefs_current_level_suffix"), 0);
}

INSTANTIATE_TEST_SUITE_P(GameDisplay, ComingSoonButtons,
                         ::testing::Values(SoonCase{"play_last_level", &UI::GUIComingSoon::PlayLastLevel, 4},
                                           SoonCase{"play_from_start", &UI::GUIComingSoon::PlayFromStart, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayFixture, TheFirstSwipeHidesTheInstruction) {
    ASSERT_TRUE(StartLevel(4, 0));
    engine::GameObject& hint = Display()->m_InstructionText->gameObject();
    EXPECT_TRUE(hint.activeSelf());
    host->Swipe(SwipeDirection::Right);
    EXPECT_FALSE(hint.activeSelf());
}

TEST_F(GamePlayFixture, QuickShakesLeaveTheCameraWhereItRests) {
    ASSERT_TRUE(StartLevel(4, 0));
    engine::Transform& camera = *Display()->m_CameraTransform;
    const glm::vec3 rest = camera.localPosition();
    Manager()->ShakeCameraByDirection({1.0f, 0.0f});
    host->Step();
    EXPECT_LT(camera.localPosition().x, rest.x); // the first swing pushes it away from the wall on the right
    // The second shake starts three frames into the first, and the third four frames later, so
    // they overlap. A shake that took the camera's displaced position for its rest would leave an
    // offset behind.
    host->Step(2);
    Manager()->ShakeCameraByDirection({0.0f, -1.0f});
    host->Step(4);
    Manager()->ShakeCameraByDirection({-1.0f, 0.0f});
    Wait(0.35);
    // Compared without a tolerance: the last shake has to end on the resting position itself, not
    // close to it.
    EXPECT_EQ(camera.localPosition(), rest);
}

} // namespace
} // namespace flow_test
