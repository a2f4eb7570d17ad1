// The screen manager: the stack by priority, staged changes applied by its passes, HideAllAndShow's timing,
// the popup queue's actions, copies, and unknown names that throw and change nothing.
#include "ScreenStage.h"

#include "screens/KeyNotFoundException.h"
#include "screens/ServiceLocator.h"
#include "screens/SimpleTweenScreen.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using screens_test::Kind;
using screens_test::ScreenDef;
using screens_test::ScreenStage;
using ScreenMgr::ScreenManager;
using Priority = ScreenManager::LayerPriority;
using Action = ScreenManager::PopupAction;
using Names = std::vector<std::string>;

// No frame is stepped and Settle is not called: the default screen must be current and the manager
// registered with the locator by the time the stage's constructor returns.
TEST(ScreenManager, DefaultScreenIsCurrentOnceTheSceneHasLoaded) {
    ScreenStage stage({{"Menu"}, {"Shop"}}, "Menu");
    EXPECT_EQ(stage.Current(), "Menu");
    EXPECT_EQ(stage.Breadcrumbs(), Names{"Menu"});
    EXPECT_EQ(stage.Visible(), Names{"Menu"});
    EXPECT_FALSE(stage.screen("Shop").gameObject().activeSelf());
    EXPECT_EQ(ScreenMgr::ServiceLocator::Get<ScreenManager>(), &stage.manager());
}

TEST(ScreenManager, EqualPrioritiesPutTheLaterInFrontAndHidingItBringsBackTheEarlier) {
    ScreenStage stage({{"Menu"}, {"A"}, {"B"}}, "Menu");
    stage.manager().Show("A");
    stage.Settle();
    stage.manager().Show("B");
    stage.Settle();
    EXPECT_EQ(stage.Current(), "B");
    // The breadcrumbs run from back to front, so the last name is the current screen. Covered
    // screens stay in the list although they are not visible.
    EXPECT_EQ(stage.Breadcrumbs(), (Names{"Menu", "A", "B"}));
    EXPECT_EQ(stage.Visible(), Names{"B"});

    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.Current(), "A");
    EXPECT_EQ(stage.Breadcrumbs(), (Names{"Menu", "A"}));
    EXPECT_EQ(stage.Visible(), Names{"A"});
    // The list starts with "hide Menu" because the stage attaches its recorders only after the
    // scene has loaded. Each closing screen reports its hide before the next reports its show, and
    // Menu is not shown in between when B gives way to A.
    EXPECT_EQ(stage.events(), (Names{"hide Menu", "show A", "hide A", "show B", "hide B", "show A"}));
}

TEST(ScreenManager, ALowerPriorityWaitsBelowUntilTheScreensAboveAreHidden) {
    ScreenStage stage({{"Menu"}, {"Alert", Kind::Plain, Priority::Alert}, {"Info"}}, "Menu");
    stage.manager().Show("Alert");
    stage.Settle();
    // Show returns the screen it was asked for even when that screen has to wait behind another.
    EXPECT_EQ(stage.manager().Show("Info"), &stage.screen("Info"));
    stage.Settle();
    EXPECT_EQ(stage.Current(), "Alert");
    // Info was shown last but goes in below Alert and above Menu, since the stack is ordered by
    // priority first and by time only among equals.
    EXPECT_EQ(stage.Breadcrumbs(), (Names{"Menu", "Info", "Alert"}));
    EXPECT_EQ(stage.Visible(), Names{"Alert"});

    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.Current(), "Info");
    EXPECT_EQ(stage.Visible(), Names{"Info"});
}

TEST(ScreenManager, ShowingTheScreenInFrontChangesNothing) {
    ScreenStage stage({{"Menu"}, {"A"}}, "Menu");
    stage.manager().Show("A");
    stage.Settle();
    // This is a copy of the log, to compare with the log after the second Show.
    const Names events = stage.events();
    EXPECT_EQ(stage.manager().Show("A"), &stage.screen("A"));
    // The repeated Show stages nothing at all, so there is no hide and show of the same screen for
    // a later pass to apply.
    EXPECT_FALSE(stage.manager().IsChangePending());
    stage.Settle();
    EXPECT_EQ(stage.Breadcrumbs(), (Names{"Menu", "A"}));
    EXPECT_EQ(stage.events(), events);
}

TEST(ScreenManager, ShowsAskedForWhileAChangeIsPendingAreIgnored) {
    ScreenStage stage({{"Menu"}, {"A"}, {"B"}}, "Menu");
    stage.manager().Show("A");
    // Show only stages a change, and A's is still waiting for a pass. The request for B is dropped
    // and not queued, so B does not turn up after Settle either.
    stage.manager().Show("B");
    stage.Settle();
    EXPECT_EQ(stage.Current(), "A");
    EXPECT_EQ(stage.Breadcrumbs(), (Names{"Menu", "A"}));
}

TEST(ScreenManager, HideDuringTheEntranceIsIgnored) {
    ScreenStage stage({{"Menu"}, {"Fade", Kind::Fade}}, "Menu");
    ScreenMgr::BaseScreen& fade = stage.screen("Fade");
    stage.manager().Show("Fade");
    // Settle would run the entrance to its end, so the loop goes frame by frame and stops at the
    // first one where Fade is current. The limit of 30 frames keeps a failure from looping
    // forever.
    for (int i = 0; i < 30 && stage.Current() != "Fade"; ++i) stage.host().Step();
    ASSERT_EQ(stage.Current(), "Fade");
    // The rest of the test has a meaning only while the entrance is still playing.
    ASSERT_TRUE(fade.IsTransitioning());
    // The Hide is dropped and not kept for later: nothing is pending, and Fade is still current
    // once its entrance has finished.
    stage.manager().Hide();
    EXPECT_FALSE(stage.manager().IsChangePending());
    stage.Settle();
    EXPECT_EQ(stage.Current(), "Fade");
    EXPECT_TRUE(fade.IsVisible());

    stage.manager().Hide(); // the entrance is over now
    stage.Settle();
    EXPECT_EQ(stage.Current(), "Menu");
    EXPECT_FALSE(fade.gameObject().activeSelf());
}

TEST(ScreenManager, TheDefaultScreenComesBackOnlyWhenAScreenAboveItIsHidden) {
    ScreenStage stage({{"Menu"}, {"A"}}, "Menu");
    stage.manager().Show("A");
    stage.Settle();
    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.Current(), "Menu");
    EXPECT_EQ(stage.Visible(), Names{"Menu"});

    stage.manager().Hide(); // hiding the default screen itself
    stage.Settle();
    // The stage's Current gives an empty string when the manager has no current screen.
    EXPECT_EQ(stage.Current(), "");
    EXPECT_EQ(stage.Visible(), Names{});

    stage.manager().Show("A");
    stage.Settle();
    // HideAll empties the stack and leaves it empty; the default screen is not brought back as it
    // is by a Hide above it.
    stage.manager().HideAll();
    stage.Settle();
    EXPECT_EQ(stage.Current(), "");
    EXPECT_EQ(stage.Visible(), Names{});
    EXPECT_EQ(stage.Breadcrumbs(), Names{});
}

TEST(ScreenManager, ScreenCallbacksSeeTheScreenComingAndGoing) {
    ScreenStage stage({{"Menu"}, {"A"}}, "Menu");
    Names seen;
    // These are the manager's own callbacks, separate from the onShow and onHide of each screen
    // that the stage uses for its log.
    stage.manager().onScreenShow = [&](ScreenMgr::BaseScreen& s) { seen.push_back("show " + s.gameObject().name); };
    stage.manager().onScreenHide = [&](ScreenMgr::BaseScreen& s) { seen.push_back("hide " + s.gameObject().name); };
    stage.manager().Show("A");
    stage.Settle();
    stage.manager().Hide();
    stage.Settle();
    // Menu's hide when A covers it is missing here, though the screens' own callbacks do report
    // it. The manager's onScreenHide tells of A being closed, not of Menu being covered.
    EXPECT_EQ(seen, (Names{"show A", "hide A", "show Menu"}));
}

class KeepOnTop : public ::testing::TestWithParam<bool> {};

// While the closed screen plays its exit, it is drawn over the screen coming back unless it asks otherwise.
TEST_P(KeepOnTop, DecidesWhetherALeavingScreenIsDrawnOverTheIncomingOne) {
    // A needs an exit that takes time, so that there are frames in which it is leaving while Menu
    // is already current.
    ScreenDef leaving("A", Kind::Fade);
    const bool keep = GetParam();
    // The decorator runs after the screen component has been added, so GetComponent finds it, and
    // the flag is set before the manager ever shows the screen.
    leaving.decorate = [keep](engine::GameObject& go) {
        go.GetComponent<ScreenMgr::BaseScreen>()->keepOnTopWhenHiding = keep;
    };
    ScreenStage stage({{"Menu"}, leaving}, "Menu");
    ScreenMgr::BaseScreen& a = stage.screen("A");
    ScreenMgr::BaseScreen& menu = stage.screen("Menu");
    stage.manager().Show("A");
    stage.Settle();
    stage.manager().Hide();
    // Stop at the first frame where Menu is current. Settling here would finish A's exit, and
    // there would be no overlap left to look at.
    for (int i = 0; i < 30 && stage.Current() != "Menu"; ++i) stage.host().Step();
    ASSERT_EQ(stage.Current(), "Menu");
    ASSERT_TRUE(a.IsTransitioning());
    // A higher sibling index is drawn later and so on top. Comparing the result with keep checks
    // both values of the parameter in one line.
    EXPECT_EQ(a.transform().GetSiblingIndex() > menu.transform().GetSiblingIndex(), keep);
}

INSTANTIATE_TEST_SUITE_P(ScreenManager, KeepOnTop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "kept_on_top" : "behind"; });

// The two frame counts bracket the moment the target appears, and both are counted from the call
// to HideAllAndShow.
struct HideAllCase {
    const char* name;
    float timeScale;
    int framesHidden; // real frames after the call at which every screen is closed and B not yet shown
    int framesShown;  // real frames after the call by which B is shown
};

void PrintTo(const HideAllCase& c, std::ostream* os) { *os << c.name; }

class HideAllAndShow : public ::testing::TestWithParam<HideAllCase> {};

// The kill comes at the next pass (within 0.1 s of real time); the new screen 0.5 s of game time later.
TEST_P(HideAllAndShow, ClosesEveryScreenAndShowsTheTargetHalfAGameSecondAfterTheKill) {
    const HideAllCase& c = GetParam();
    ScreenStage stage({{"Menu"}, {"A"}, {"B"}}, "Menu");
    stage.manager().Show("A");
    stage.Settle();
    // The scale is changed only after A has settled, so it affects nothing but the wait under
    // test.
    engine::Time::SetTimeScale(c.timeScale);
    stage.manager().HideAllAndShow("B");
    stage.host().Step(c.framesHidden);
    EXPECT_EQ(stage.Visible(), Names{});
    EXPECT_EQ(stage.Current(), "");
    // Only the difference is stepped, so that framesShown frames in all have passed since the
    // call.
    stage.host().Step(c.framesShown - c.framesHidden);
    EXPECT_EQ(stage.Current(), "B");
    EXPECT_EQ(stage.Visible(), Names{"B"});
    EXPECT_EQ(stage.Breadcrumbs(), Names{"B"});
}

// At 60 frames a second the kill takes up to 6 frames. At normal speed the half second is 30 more,
// so B appears about 30 to 36 frames after the call, between 27 and 42. At half speed it lasts 60
// real frames, giving 60 to 66, between 54 and 72.
INSTANTIATE_TEST_SUITE_P(ScreenManager, HideAllAndShow,
                         ::testing::Values(HideAllCase{"normal_time", 1.0f, 27, 42},
                                           HideAllCase{"half_speed", 0.5f, 54, 72}),
                         [](const auto& info) { return std::string(info.param.name); });

// The popups share one priority and have fades, so their order comes from the queue alone and
// leaving takes time. An empty default name gives a stage with no default screen.
ScreenStage PopupStage(const std::string& defaultName = "Menu") {
    return ScreenStage({{"Menu"}, {"P1", Kind::Fade, Priority::Popup}, {"P2", Kind::Fade, Priority::Popup},
                        {"P3", Kind::Fade, Priority::Popup}},
                       defaultName);
}

// The popups' own shows and hides, in order.
Names PopupEvents(const ScreenStage& stage) {
    Names out;
    // The space before the P ties the match to the start of a screen's name: "show P1" is kept and
    // "show Menu" is left out.
    for (const std::string& e : stage.events())
        if (e.find(" P") != std::string::npos) out.push_back(e);
    return out;
}

TEST(ScreenManagerPopups, ANormalPopupWaitsUntilTheOneShowingHasLeft) {
    ScreenStage stage = PopupStage();
    stage.manager().AddPopup("P1", Action::NORMAL, false);
    stage.Settle();
    stage.manager().AddPopup("P2", Action::NORMAL, false);
    stage.Settle();
    EXPECT_EQ(stage.Current(), "P1");
    // The popup on screen keeps its place at the head of the queue until it has left, so P2 waits
    // at index 1.
    EXPECT_EQ(stage.PopupQueue(), (Names{"P1", "P2"}));
    EXPECT_FALSE(stage.screen("P2").IsVisible());

    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.Current(), "P2");
    EXPECT_EQ(stage.PopupQueue(), Names{"P2"});
    EXPECT_EQ(PopupEvents(stage), (Names{"show P1", "hide P1", "show P2"}));
}

TEST(ScreenManagerPopups, AForcedPopupInterruptsTheCurrentOneWhichThenComesBackBeforeTheRest) {
    ScreenStage stage = PopupStage();
    stage.manager().AddPopup("P1", Action::NORMAL, false);
    // Unlike a second Show, a popup added while a change is pending is kept, because it goes into
    // the queue.
    stage.manager().AddPopup("P3", Action::NORMAL, false);
    stage.Settle();
    stage.manager().AddPopup("P2", Action::FORCE, false);
    // Read before any frame runs. The first P1 is the popup now leaving, P2 is the one forced in,
    // the second P1 is its return, and P3 has moved back behind them.
    EXPECT_EQ(stage.PopupQueue(), (Names{"P1", "P2", "P1", "P3"}));
    stage.Settle();
    EXPECT_EQ(stage.Current(), "P2");
    // Each Hide takes the head off the queue: P2 gives way to the returning P1, and that one to
    // P3.
    for (const char* next : {"P1", "P3"}) {
        stage.manager().Hide();
        stage.Settle();
        EXPECT_EQ(stage.Current(), next);
    }
    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.PopupQueue(), Names{});
    EXPECT_EQ(PopupEvents(stage), (Names{"show P1", "hide P1", "show P2", "hide P2", "show P1", "hide P1", "show P3",
                                         "hide P3"}));
}

TEST(ScreenManagerPopups, APopupOverTheCurrentOneLeavesItOnScreenAndRestoresIt) {
    // There is no default screen, so Visible lists popups only.
    ScreenStage stage = PopupStage("");
    stage.manager().AddPopup("P1", Action::NORMAL, false);
    stage.Settle();
    stage.manager().AddPopup("P2", Action::FORCE_WITHOUT_CLOSE_PREV_POPUP, false);
    stage.Settle();
    EXPECT_EQ(stage.Current(), "P2");
    EXPECT_EQ(stage.Visible(), (Names{"P1", "P2"}));
    // While P2 lies over P1 the queue holds neither of them. P1 is back in it once P2 has closed,
    // as the checks after the Hide show.
    EXPECT_EQ(stage.PopupQueue(), Names{});

    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.Current(), "P1");
    EXPECT_EQ(stage.PopupQueue(), Names{"P1"});
    EXPECT_EQ(stage.Breadcrumbs(), Names{"P1"});
    EXPECT_EQ(stage.Visible(), Names{"P1"});
    EXPECT_EQ(PopupEvents(stage), (Names{"show P1", "show P2", "hide P2"})); // P1 never left

    stage.manager().Hide();
    stage.Settle();
    EXPECT_EQ(stage.Visible(), Names{});
}

// The queue field is the order expected straight after the adds, with P1 at its head because it is
// showing.
struct QueueCase {
    const char* name;
    std::vector<std::pair<const char*, Action>> adds; // after P1, which is showing
    bool keepDuplicate;
    Names queue;
};

void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class PopupQueueOrder : public ::testing::TestWithParam<QueueCase> {};

TEST_P(PopupQueueOrder, PlacesEachPopupAsItsActionSays) {
    const QueueCase& c = GetParam();
    ScreenStage stage = PopupStage();
    stage.manager().AddPopup("P1", Action::NORMAL, false);
    stage.Settle();
    // No frame runs between the adds, so the order checked next is the work of AddPopup alone.
    for (const auto& [name, action] : c.adds) stage.manager().AddPopup(name, action, c.keepDuplicate);
    EXPECT_EQ(stage.PopupQueue(), c.queue);
    stage.Settle();
    EXPECT_EQ(stage.Current(), "P1"); // only FORCE interrupts the popup showing
}

// P3 as RIGHT_NEXT goes directly behind P1 and pushes P2 back; with only P1 queued, that place is
// also the end. Adding P2 twice without keepDuplicate removes the earlier entry and appends a new
// one, turning P1, P2, P3 into P1, P3, P2. With it, both entries stay.
INSTANTIATE_TEST_SUITE_P(
    ScreenManagerPopups, PopupQueueOrder,
    ::testing::Values(
        QueueCase{"right_next_behind_the_current", {{"P2", Action::NORMAL}, {"P3", Action::RIGHT_NEXT}}, false,
                  {"P1", "P3", "P2"}},
        QueueCase{"right_next_alone_appends", {{"P3", Action::RIGHT_NEXT}}, false, {"P1", "P3"}},
        QueueCase{"unknown_action_appends", {{"P2", static_cast<Action>(7)}}, false, {"P1", "P2"}},
        QueueCase{"duplicate_moved", {{"P2", Action::NORMAL}, {"P3", Action::NORMAL}, {"P2", Action::NORMAL}},
                  false, {"P1", "P3", "P2"}},
        QueueCase{"duplicate_kept", {{"P2", Action::NORMAL}, {"P3", Action::NORMAL}, {"P2", Action::NORMAL}},
                  true, {"P1", "P2", "P3", "P2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenManager, APopupCopyIsShownUnderItsOwnNameAndDestroyedWhenClosed) {
    ScreenStage stage({{"Menu"}, {"Toast", Kind::Fade, Priority::Popup}}, "Menu");
    ScreenMgr::BaseScreen& original = stage.screen("Toast");
    // ShowPopup makes a copy of the registered screen and returns it as the type asked for. The
    // copy is there at once, before the pass that shows it.
    auto* copy = stage.manager().ShowPopup<ScreenMgr::SimpleTweenScreen>("Toast");
    ASSERT_NE(copy, nullptr);
    // The copy's ID is part of its name, which keeps copies of the same popup apart.
    const std::string copyName = "Toast (" + std::to_string(copy->ID) + ")";
    EXPECT_NE(copy->ID, original.ID);
    EXPECT_EQ(copy->gameObject().name, copyName);
    EXPECT_EQ(copy->transform().parent(), &stage.manager().transform());
    // The copy is a child of the manager but is not in its registry, so it cannot be looked up by
    // name.
    EXPECT_FALSE(stage.manager().IsScreenAvailable(copyName));
    stage.Settle();
    EXPECT_EQ(stage.Current(), copyName);

    // The Ref tests false once its object has been destroyed. The raw pointer cannot tell, so it
    // must not be used after the Hide has settled.
    const engine::Ref<ScreenMgr::BaseScreen> ref(copy);
    stage.manager().Hide();
    stage.Settle();
    EXPECT_FALSE(ref);
    EXPECT_EQ(stage.Current(), "Menu");
    // Closing the copy leaves the original registered and inactive, ready to be copied again.
    EXPECT_TRUE(stage.manager().IsScreenAvailable("Toast"));
    EXPECT_FALSE(original.gameObject().activeSelf());
}

// The message is the whole text expected from what(), compared exactly.
struct UnknownCase {
    const char* name;
    std::function<void(ScreenManager&)> call;
    std::string message;
};

void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.name; }

class UnknownScreenName : public ::testing::TestWithParam<UnknownCase> {};

// Show, ShowScreen, AddPopup and ShowPopup are all expected to report this same text for a missing
// name.
const std::string kShowFailed = "ScreenManager: Show failed. Screen with name 'Nope' does not exist.";

TEST_P(UnknownScreenName, ThrowsTheOperationsMessageAndChangesNothing) {
    const UnknownCase& c = GetParam();
    ScreenStage stage = PopupStage();
    // The state is filled before the failing call: P2 lies over Menu in the stack, and P1 is added
    // with no frame run after it. A call that altered the stack or the queue before throwing would
    // therefore show up.
    stage.manager().Show("P2");
    stage.Settle();
    stage.manager().AddPopup("P1", Action::NORMAL, false);
    // The tuple holds copies of the names and the flag, so the failing call cannot alter what it
    // is compared with.
    const auto before = std::tuple(stage.Current(), stage.Breadcrumbs(), stage.PopupQueue(), stage.Visible(),
                                   stage.manager().IsChangePending());
    try {
        c.call(stage.manager());
        // Reached only if the call returns normally. An exception of another type is not caught
        // here and fails the test by itself.
        ADD_FAILURE() << "no exception";
    } catch (const ScreenMgr::KeyNotFoundException& e) {
        EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(std::tuple(stage.Current(), stage.Breadcrumbs(), stage.PopupQueue(), stage.Visible(),
                         stage.manager().IsChangePending()),
              before);
}

// The null screen has no name to look up, yet it is expected to throw the same exception type with
// a message of its own.
INSTANTIATE_TEST_SUITE_P(
    ScreenManager, UnknownScreenName,
    ::testing::Values(
        UnknownCase{"show", [](ScreenManager& m) { m.Show("Nope"); }, kShowFailed},
        UnknownCase{"show_screen_forced", [](ScreenManager& m) { m.ShowScreen("Nope", true); }, kShowFailed},
        UnknownCase{"add_popup", [](ScreenManager& m) { m.AddPopup("Nope", Action::FORCE, false); }, kShowFailed},
        UnknownCase{"show_popup", [](ScreenManager& m) { m.ShowPopup<ScreenMgr::BaseScreen>("Nope"); }, kShowFailed},
        UnknownCase{"hide_all_and_show", [](ScreenManager& m) { m.HideAllAndShow("Nope"); },
                    "ScreenManager: HideAllAndShow failed. Screen with name 'Nope' does not exist."},
        UnknownCase{"get", [](ScreenManager& m) { m.GetScreenByName("Nope"); },
                    "ScreenManager: Get failed. Screen with name 'Nope' does not exist."},
        UnknownCase{"null_screen", [](ScreenManager& m) { m.ShowScreen(nullptr, true); },
                    "ScreenManager: Show(BaseScreen) failed, screen is Null."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenManager, AFailedGetLogsTheNameAndTheRegistry) {
    ScreenStage stage({{"Menu"}, {"Shop"}}, "Menu");
    EXPECT_THROW(stage.manager().GetScreenByName("Nope"), ScreenMgr::KeyNotFoundException);
    EXPECT_TRUE(stage.host().LogContains("Screen Name: Nope"));
    // The registry is logged one name to a line, in the order the screens were defined, with a
    // line break after the last.
    EXPECT_TRUE(stage.host().LogContains("All Current Screens: \nMenu\nShop\n"));
}

} // namespace
