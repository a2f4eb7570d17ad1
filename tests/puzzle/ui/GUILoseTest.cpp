// The lose popup: its countdown and restart, the paid continue with 5 and 4 coins, presses while it leaves,
// closing, and the rewarded video's outcomes and button.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "puzzle/ui/GUILose.h"
#include "puzzle/ui/GUIShop.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace flow_test {
namespace {

using namespace Kelvo::Trezmo;
using engine::SwipeDirection;

constexpr const char* kCoins = "prefs_current_coins";

class GUILoseTest : public GamePlayFixture {
protected:
    // Level 2 variant 1: LEFT runs into the death zone with a cell left; the popup comes in.
    void Die(int coins) {
        // The balance is stored before the level loads, so the popup and the shop find it when
        // they read the coins.
        SetPref(kCoins, coins);
        ASSERT_TRUE(StartLevel(2, 1));
        SwipeAndLand(SwipeDirection::Left);
        ASSERT_TRUE(StepUntilState(GameState::Lose));
        host->Step();
        ASSERT_TRUE(Lose().isOffering());
    }
    // Looked up afresh at each call, because a restart replaces the scene and the popup with it.
    // It needs a loaded scene with a display.
    UI::GUILose& Lose() { return *Display()->m_LoseController; }
    std::string Countdown() { return Lose().m_ProgressText->text(); }
    int Count(const std::string& clip) {
        const auto effects = Effects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), clip));
    }
};

TEST_F(GUILoseTest, TheCountdownStepsEverySecondThenRestartsTheLevelAtVariantZero) {
    Die(0);
    EXPECT_EQ(Lose().m_CostToContinueText->text(), "5");
    EXPECT_EQ(Lose().m_CurrentCoinText->text(), "0");
    struct Tick {
        double at; // seconds after the popup was shown
        const char* text;
    };
    double now = 0.0;
    // The samples sit on both sides of a step: the text changes between 0.7 and 1.0 s, 1.7 and 1.9
    // s, and 6.7 and 6.9 s. That fits one step a second from about 0.8 s on, with "0s" shown for a
    // last second before the popup leaves between 7.7 and 7.9 s.
    for (const Tick& t : {Tick{0.7, "7s"}, Tick{1.0, "6s"}, Tick{1.7, "6s"}, Tick{1.9, "5s"}, Tick{6.7, "1s"},
                          Tick{6.9, "0s"}, Tick{7.7, "0s"}}) {
        // Wait takes a duration, so the time already waited is taken off: from 0.7 to 1.0 it waits
        // 0.3 s.
        Wait(t.at - now);
        now = t.at;
        EXPECT_EQ(Countdown(), t.text) << "at " << t.at << " s";
        EXPECT_TRUE(Lose().isOffering());
    }
    Wait(0.2); // 7.9 s: the countdown ran out and the popup leaves
    EXPECT_FALSE(Lose().isOffering());
    EXPECT_EQ(Count("rescue_no"), 1);
    engine::Ref<GameManager> before(Manager()); // empty once its scene is replaced
    ASSERT_TRUE(StepUntilState(GameState::Playing, 2.0));
    EXPECT_FALSE(before);
    EXPECT_NE(Manager(), nullptr);
    EXPECT_EQ(Pref("prefs_current_level_suffix"), 0);
}

TEST_F(GUILoseTest, ExactlyFiveCoinsBuyAContinueAfterTheExit) {
    Die(5);
    Lose().BuyToContinue();
    // The price is taken at the press, 5 - 5 = 0, while play resumes later: the state is still
    // Lose 0.4 s after the press and Playing at 0.6 s.
    EXPECT_EQ(Pref(kCoins), 0);
    Wait(0.4);
    EXPECT_EQ(Manager()->state(), GameState::Lose); // the popup is still leaving
    Wait(0.2);
    EXPECT_EQ(Manager()->state(), GameState::Playing);
    const std::vector<std::string> effects = Effects();
    // The press must sound before the popup's leaving does, so the entry right after the first
    // "rescue_yes" is checked, not just that both were played.
    const auto yes = std::find(effects.begin(), effects.end(), "rescue_yes");
    ASSERT_NE(yes, effects.end());
    EXPECT_EQ(*(yes + 1), "rescue_no");
    EXPECT_EQ(Count("revive"), 1);
}

TEST_F(GUILoseTest, FourCoinsChargeNothingAndTheCountdownGoesOn) {
    Die(4);
    Wait(1.0);
    Lose().BuyToContinue();
    EXPECT_EQ(LogCount("User has not enough money!"), 1);
    EXPECT_EQ(Pref(kCoins), 4);
    EXPECT_TRUE(Lose().isOffering());
    // The countdown steps once a second, so two readings one second apart differ if it is still
    // running after the refused press.
    const std::string before = Countdown();
    Wait(1.0);
    EXPECT_NE(Countdown(), before);
    EXPECT_EQ(Manager()->state(), GameState::Lose);
}

struct DoublePress {
    const char* name;
    double between; // seconds between the two presses
};

class GUILoseDoublePress : public GUILoseTest, public ::testing::WithParamInterface<DoublePress> {};

TEST_P(GUILoseDoublePress, ASecondPressWhileThePopupLeavesIsIgnored) {
    // Ten coins pay for two continues, so a second press that got through would leave 0 instead of
    // 5. With five coins the lack of money would hide it.
    Die(10);
    Lose().BuyToContinue();
    if (GetParam().between > 0) Wait(GetParam().between);
    Lose().BuyToContinue();
    // Longer than the exit takes, counted from the second press, so a second continue would have
    // run and shown up in the counts below.
    Wait(0.7);
    EXPECT_EQ(Pref(kCoins), 5);
    EXPECT_EQ(Count("rescue_yes"), 1);
    EXPECT_EQ(Count("rescue_no"), 1);
    EXPECT_EQ(Count("revive"), 1);
    EXPECT_EQ(Manager()->state(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(GUILose, GUILoseDoublePress,
                         ::testing::Values(DoublePress{"same_frame", 0.0}, DoublePress{"mid_exit", 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUILoseTest, CloseStopsTheCountdownAndRestartsAfterTheExit) {
    Die(0);
    Wait(1.5);
    Lose().Close();
    const std::string stopped = Countdown();
    // Close came 1.5 s into the countdown, whose next step is due at about 1.8 s. Waiting until
    // 1.95 s passes that moment, so a countdown still running would have changed the text.
    Wait(0.45);
    EXPECT_EQ(Countdown(), stopped);
    // A state of StartUp alone would not prove a reload. This reference does, since it follows the
    // old manager and not whichever one Manager() finds later.
    engine::Ref<GameManager> before(Manager()); // empty once its scene is replaced
    EXPECT_EQ(Manager()->state(), GameState::Lose);
    ASSERT_TRUE(StepUntilState(GameState::StartUp, 1.0)); // the fade, then the reload
    EXPECT_FALSE(before);
    EXPECT_NE(Manager(), nullptr);
}

struct Balance {
    int coins;
    bool disabled;
};

class GUILoseBalance : public GUILoseTest, public ::testing::WithParamInterface<Balance> {};

TEST_P(GUILoseBalance, TheContinueLooksDisabledBelowItsPriceAndAPressStillOnlyLogs) {
    Die(GetParam().coins);
    EXPECT_EQ(Lose().isBuyShownDisabled(), GetParam().disabled);
    // With 5 or 250 coins a press would buy the continue, so the refusal below applies to the two
    // disabled cases, 0 and 4.
    if (!GetParam().disabled) return;
    Lose().BuyToContinue();
    EXPECT_EQ(LogCount("User has not enough money!"), 1);
    EXPECT_TRUE(Lose().isOffering());
}

INSTANTIATE_TEST_SUITE_P(GUILose, GUILoseBalance,
                         ::testing::Values(Balance{0, true}, Balance{4, true}, Balance{5, false}, Balance{250, false}));

TEST_F(GUILoseTest, ThePanelIsAsTallAsTheButtonsItShows) {
    // The gap under the lowest button shown, in screen pixels.
    auto gapUnderButtons = [this] {
        const engine::Rect panel = Lose().m_ContainerRectTrans->worldRect();
        // Starts far above any button, so with no button active the gap comes out huge and breaks
        // the 200 pixel limit at the end.
        float lowest = 1e9f;
        for (const char* name : {"BuyToContinueButton", "WatchToContinueButton"}) {
            engine::GameObject* go = host->Find(name);
            if (go && go->activeInHierarchy())
                lowest = std::min(lowest, dynamic_cast<engine::RectTransform&>(go->transform()).worldRect().y);
        }
        return lowest - panel.y;
    };
    Die(0);
    Wait(0.6);
    const float withoutVideo = gapUnderButtons();
    const float height = Lose().m_ContainerRectTrans->worldRect().height;
    // The provider never answers; having one is enough to bring up the video button. It must be
    // set before Configure and Show, which lay the popup out again.
    Lose().m_RewardedVideo = UI::GUILose::RewardedVideo([](std::function<void(bool)>) {});
    Lose().Configure();
    Lose().Show({});
    Wait(0.6);
    // The gap stays within half a pixel while the panel grows by more than 100: the extra height
    // went to the second button, not to empty space.
    EXPECT_NEAR(gapUnderButtons(), withoutVideo, 0.5f);
    EXPECT_GT(Lose().m_ContainerRectTrans->worldRect().height, height + 100.0f);
    EXPECT_LT(withoutVideo, 200.0f); // no empty third under the continue button
}

TEST_F(GUILoseTest, AShopOpenedAfterAPaidContinueShowsTheStoredBalance) {
    Die(250);
    UI::GUIShop& shop = *Display()->m_Shop;
    EXPECT_EQ(shop.m_TotalCoinText->text(), "250");
    Lose().BuyToContinue();
    Wait(0.6);
    ASSERT_EQ(Manager()->state(), GameState::Playing);
    // The text was last checked at 250, before the purchase; opening the shop has to bring it to
    // 250 - 5 = 245.
    shop.Show();
    EXPECT_EQ(shop.m_TotalCoinText->text(), "245");
    EXPECT_EQ(Pref(kCoins), 245);
}

TEST_F(GUILoseTest, WithoutAVideoProviderTheVideoButtonIsHidden) {
    Die(0);
    EXPECT_FALSE(Lose().m_WatchVideoButton->activeSelf());
    Lose().WatchToContinue(); // a press that reached it anyway only plays its sound
    EXPECT_EQ(Count("rescue_yes"), 1);
    EXPECT_TRUE(Lose().isOffering());
}

TEST_F(GUILoseTest, AVideoWatchedToItsEndContinuesAndOneCutShortLeavesThePopupOpen) {
    Die(0);
    // Collects the callbacks instead of running them, so the test decides when a video ends and
    // whether it was watched through.
    std::vector<std::function<void(bool)>> pending;
    Lose().m_RewardedVideo = UI::GUILose::RewardedVideo([&pending](std::function<void(bool)> done) {
        pending.push_back(std::move(done));
    });
    Lose().Configure();
    Lose().Show({}); // up again, now with the provider
    EXPECT_TRUE(Lose().m_WatchVideoButton->activeSelf());

    Lose().WatchToContinue();
    ASSERT_EQ(pending.size(), 1u);
    pending[0](false);
    EXPECT_EQ(LogCount("Watched Video Rewarded Succeed?  false "), 1);
    EXPECT_TRUE(Lose().isOffering());
    // Show started the countdown again, with steps at about 0.8 and 1.8 s. At 1.5 s it has made
    // the first and reads "6s"; an unfinished video neither stopped nor restarted it.
    Wait(1.5);
    EXPECT_EQ(Countdown(), "6s"); // still counting

    Lose().WatchToContinue();
    ASSERT_EQ(pending.size(), 2u);
    pending[1](true);
    EXPECT_EQ(LogCount("Watched Video Rewarded Succeed?  true "), 1);
    EXPECT_FALSE(Lose().isOffering());
    Wait(0.6);
    EXPECT_EQ(Manager()->state(), GameState::Playing);
    EXPECT_EQ(Pref(kCoins), 0);
}

} // namespace
} // namespace flow_test
