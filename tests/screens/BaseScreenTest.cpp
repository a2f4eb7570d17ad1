// Screens: the input gate through show, cover and hide, cancel routed to the cancel button, the entrance
// and exit of each variant, and an animator screen that leaves during its entrance.
#include "ScreenStage.h"

#include "screens/CancelTrigger.h"
#include "screens/Popup.h"

#include "engine/object/Objects.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using screens_test::Kind;
using screens_test::ScreenDef;
using screens_test::ScreenStage;
using ScreenMgr::BaseScreen;
using Names = std::vector<std::string>;

// The input gate is the canvas group's blocksRaycasts: while it is false, pointer input passes the
// screen by.
bool GateOpen(const BaseScreen& s) { return s.canvasGroupOf()->blocksRaycasts(); }

// No frame is stepped anywhere here, so every result must already hold when the call returns.
TEST(BaseScreen, APlainScreenShowsAndHidesWithinTheCall) {
    ScreenStage stage({{"A"}});
    BaseScreen& a = stage.screen("A");
    ASSERT_FALSE(GateOpen(a));
    a.OnActivated();
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(a.IsVisible());
    EXPECT_FALSE(a.IsTransitioning());
    EXPECT_TRUE(GateOpen(a));
    // The first argument tells leaving from being covered: true makes the object inactive, while
    // false, as in the covered-screen test, leaves it visible and only closes its gate.
    a.OnDeactivated(true, false);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(GateOpen(a));
    EXPECT_EQ(stage.events(), (Names{"show A", "hide A"}));
}

// Both arguments are true, yet a screen that was never activated must ignore the call: it is not
// marked as destroyable, is not initialised and reports no hide.
TEST(BaseScreen, DeactivatingAScreenNeverActivatedDoesNothing) {
    ScreenStage stage({{"A"}});
    BaseScreen& a = stage.screen("A");
    a.OnDeactivated(true, true);
    EXPECT_FALSE(a.CanBeDestroyed());
    EXPECT_FALSE(a.IsInit());
    EXPECT_EQ(stage.events(), Names{});
}

// Activating a covered screen must not count as a new show, so the event list holds a single "show
// Fade" at the end.
TEST(BaseScreen, ACoveredScreenStaysOnScreenWithoutInputAndGetsItBackWithoutANewShow) {
    ScreenStage stage({{"Fade", Kind::Fade}});
    BaseScreen& s = stage.screen("Fade");
    s.OnActivated();
    stage.Settle();
    ASSERT_TRUE(GateOpen(s));
    s.OnDeactivated(false, false);
    stage.host().Step();
    EXPECT_TRUE(s.IsVisible());
    EXPECT_TRUE(s.gameObject().activeSelf());
    EXPECT_FALSE(GateOpen(s));

    s.OnActivated();
    EXPECT_FALSE(s.IsTransitioning()); // no second entrance
    // One frame is enough to reopen the gate, where a first entrance needs the whole of Settle.
    stage.host().Step();
    EXPECT_TRUE(GateOpen(s));
    EXPECT_EQ(stage.events(), Names{"show Fade"});
}

struct VariantCase {
    const char* name;
    Kind kind;
};

// Makes gtest print the case's name instead of the struct's raw bytes. It is found by
// argument-dependent lookup, so it has to stay in the same namespace as VariantCase.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class ScreenVariant : public ::testing::TestWithParam<VariantCase> {};

// Each animated variant keeps its gate closed while it enters, opens it when the entrance ends, and is
// gone (object inactive) once its exit has ended.
TEST_P(ScreenVariant, TakesInputOnlyBetweenTheEndOfItsEntranceAndTheStartOfItsExit) {
    ScreenStage stage({{"S", GetParam().kind}});
    BaseScreen& s = stage.screen("S");
    s.OnActivated();
    // Three frames are meant to land inside the transition, after its start and before its end. A
    // variant with a much shorter entrance or exit would fail here.
    stage.host().Step(3);
    EXPECT_TRUE(s.IsTransitioning());
    EXPECT_FALSE(GateOpen(s));
    stage.Settle();
    EXPECT_FALSE(s.IsTransitioning());
    EXPECT_TRUE(GateOpen(s));

    s.OnDeactivated(true, false);
    // Read before any frame passes: the gate closes in the call itself, so a tap cannot reach a
    // screen that is already leaving.
    EXPECT_FALSE(GateOpen(s));
    stage.host().Step(3);
    EXPECT_TRUE(s.IsTransitioning());
    // The object has to stay active until the exit ends, or there would be nothing left to
    // animate.
    EXPECT_TRUE(s.gameObject().activeSelf());
    stage.Settle();
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_EQ(stage.events(), (Names{"show S", "hide S"}));
}

// The plain screen is left out because its entrance is over within the call, so it is not in
// transition after three frames.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenVariant,
                         ::testing::Values(VariantCase{"simple_tween", Kind::Fade}, VariantCase{"popup", Kind::Popup},
                                           VariantCase{"tweened", Kind::Tweened},
                                           VariantCase{"animator", Kind::Animator},
                                           VariantCase{"sliding", Kind::Sliding}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Popup, StartsItsPanelFromNothingAndShowsItsMessage) {
    ScreenDef def{"Note", Kind::Popup};
    // The hook is set before the stage is built, so the label and the message are in place by the
    // time the popup is activated.
    def.decorate = [](engine::GameObject& go) {
        auto* label = engine::RectTransform::Create("Label", &go.transform())->gameObject().AddComponent<engine::Text>();
        auto* popup = go.GetComponent<ScreenMgr::Popup>();
        popup->textMessage = label;
        popup->Message = "Level complete";
    };
    ScreenStage stage({def});
    auto& note = static_cast<ScreenMgr::Popup&>(stage.screen("Note"));
    // The panel is taken by child index, so this line depends on the order in which the popup's
    // children are added.
    engine::Transform& panel = *note.transform().GetChild(1);
    note.OnActivated();
    // Read straight after the call: the scale must be zero before the first frame, or the panel
    // would show at full size for a moment.
    EXPECT_EQ(panel.localScale(), glm::vec3(0.0f));
    EXPECT_EQ(note.textMessage->text(), "Level complete");
    stage.Settle();
    EXPECT_EQ(panel.localScale(), glm::vec3(1.0f));
}

TEST(TweenedScreen, StartsOpaqueWithEveryElementButItselfAtScaleZero) {
    ScreenStage stage({{"T", Kind::Tweened}});
    BaseScreen& t = stage.screen("T");
    // A leftover alpha, set so that the 1 read below can only come from the activation resetting
    // it.
    t.canvasGroupOf()->SetAlpha(0.2f);
    t.OnActivated();
    EXPECT_EQ(t.canvasGroupOf()->alpha(), 1.0f);
    EXPECT_EQ(t.transform().localScale(), glm::vec3(1.0f));
    for (engine::Transform* child : t.transform().children()) EXPECT_EQ(child->localScale(), glm::vec3(0.0f));
    stage.Settle();
    for (engine::Transform* child : t.transform().children()) EXPECT_EQ(child->localScale(), glm::vec3(1.0f));
}

// The entrance is cut off halfway, so the exit must start at once rather than wait for "In" to
// finish.
TEST(AnimatorScreen, AnExitDuringTheEntranceStopsItAndPlaysTheExit) {
    ScreenStage stage({{"Anim", Kind::Animator}});
    BaseScreen& s = stage.screen("Anim");
    auto* animator = s.GetComponent<engine::Animator>();
    s.OnActivated();
    EXPECT_EQ(animator->currentState(), "In");
    stage.host().StepSeconds(screens_test::kAnimatorIn / 2);
    s.OnDeactivated(true, false);
    EXPECT_EQ(animator->currentState(), "Out");
    // This step ends 0.1 s before the exit's length and the next one 0.1 s after it, so the two
    // checks pin down when the object goes inactive.
    stage.host().StepSeconds(screens_test::kAnimatorOut - 0.1);
    EXPECT_TRUE(s.gameObject().activeSelf());
    stage.host().StepSeconds(0.2);
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_FALSE(GateOpen(s)); // the stopped entrance never opened it
    EXPECT_EQ(stage.events(), (Names{"show Anim", "hide Anim"}));
}

struct CancelCase {
    const char* name;
    bool instant;
    // Both counts are running totals, not presses per key: 1 then 2 means that each Escape pressed
    // the button once.
    int pressesAfterOne;
    int pressesAfterTwo;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelInput : public ::testing::TestWithParam<CancelCase> {};

// Every button made here gets a CancelTrigger, so whichever one is selected when Escape arrives
// can react to it. The returned Button can serve as either selection of the screen.
engine::Button* AddButton(engine::GameObject& screen, const std::string& name) {
    auto* rt = engine::RectTransform::Create(name, &screen.transform());
    rt->SetSizeDelta({300, 120});
    rt->gameObject().AddComponent<engine::Image>();
    rt->gameObject().AddComponent<ScreenMgr::CancelTrigger>();
    return rt->gameObject().AddComponent<engine::Button>();
}

// Without instant cancel the first Escape only moves the selection from "Play" to "Close", and the
// second presses "Close". With it each Escape presses "Close" while the selection stays on "Play".
TEST_P(CancelInput, PressesTheCancelButtonAtOnceOnlyWithInstantCancel) {
    const CancelCase& c = GetParam();
    ScreenDef dialog{"Dialog"};
    dialog.decorate = [](engine::GameObject& go) {
        auto* screen = go.GetComponent<BaseScreen>();
        screen->defaultSelection = AddButton(go, "Play");
        screen->cancelSelection = AddButton(go, "Close");
    };
    ScreenStage stage({dialog}, "Dialog");
    stage.manager().instantCancelButton = c.instant;
    int presses = 0;
    // The counter hangs on "Close" alone, so a press that went to "Play" would not be counted.
    static_cast<engine::Button*>(stage.screen("Dialog").cancelSelection.get())->SetOnClick([&] { ++presses; });
    stage.host().Step(); // the default selection is made at the end of the frame
    ASSERT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), stage.host().Find("Play"));

    stage.host().PressKey(engine::Key::Escape);
    EXPECT_EQ(presses, c.pressesAfterOne);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject()->name, c.instant ? "Play" : "Close");
    stage.host().PressKey(engine::Key::Escape);
    EXPECT_EQ(presses, c.pressesAfterTwo);
}

INSTANTIATE_TEST_SUITE_P(Screens, CancelInput,
                         ::testing::Values(CancelCase{"select_then_press", false, 0, 1},
                                           CancelCase{"instant", true, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenManager, KeepsTheSelectionAliveOnTheCurrentScreen) {
    ScreenDef dialog{"Dialog"};
    dialog.decorate = [](engine::GameObject& go) {
        AddButton(go, "Play");
        // The default is "Close" while the test selects "Play", so the first check can tell a
        // remembered selection from a fall back to the default.
        go.GetComponent<BaseScreen>()->defaultSelection = AddButton(go, "Close");
    };
    ScreenStage stage({dialog}, "Dialog");
    stage.manager().alwaysOnSelection = true;
    stage.Settle();
    engine::EventSystem* events = engine::EventSystem::current();
    events->SetSelectedGameObject(stage.host().Find("Play"));
    stage.Settle(0.3); // a pass remembers it
    events->SetSelectedGameObject(nullptr);
    stage.Settle(0.3);
    EXPECT_EQ(events->currentSelectedGameObject(), stage.host().Find("Play"));

    // The remembered button is now inactive and cannot be selected again, so the next pass has to
    // fall back to the default selection.
    stage.host().Find("Play")->SetActive(false);
    events->SetSelectedGameObject(nullptr);
    stage.Settle(0.3);
    EXPECT_EQ(events->currentSelectedGameObject(), stage.host().Find("Close"));
}

} // namespace
