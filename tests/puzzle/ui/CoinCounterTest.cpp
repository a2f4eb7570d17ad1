// The HUD's coin balance: collected coins fly into it and wait beside it as "+N" until a win counts them in,
// spending shows at once, and the win overlay counts the coins won and celebrates them.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "puzzle/ui/GUICoinCounter.h"
#include "puzzle/ui/GUIWin.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/Image.h"

#include <string>

namespace flow_test {
namespace {

using namespace Kelvo::Trezmo;

// Images on objects of that name in the scene.
int Named(const std::string& name) {
    int n = 0;
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) n += image->gameObject().name == name;
    return n;
}

TEST_F(GamePlayFixture, CollectedCoinsFlyToTheCounterAndAreCountedAsTheyLand) {
    SetPref("prefs_current_coins", 40);
    ASSERT_TRUE(StartLevel(4, 0));
    UI::GUICoinCounter& counter = *Display()->m_CoinCounter;
    EXPECT_EQ(counter.m_CoinText->text(), "40");
    for (int i = 0; i < 3; ++i) counter.FlyCoinFrom({300.0f + 100.0f * i, 900.0f});
    EXPECT_EQ(counter.flyingCoins(), 3);
    EXPECT_EQ(Named("FlyingCoin"), 3);
    Wait(0.3);
    EXPECT_EQ(counter.shownBalance(), 40); // still on their way
    Wait(0.3);
    EXPECT_EQ(counter.flyingCoins(), 0);
    EXPECT_EQ(counter.m_CoinText->text(), "40") << "the balance is what can be spent, as in the shop";
    EXPECT_EQ(counter.m_PendingText->text(), "+3");
    EXPECT_TRUE(counter.m_PendingText->gameObject().activeSelf());
    EXPECT_EQ(Named("FlyingCoin"), 0);
    SetPref("prefs_current_coins", 35); // a continue paid for
    Display()->ShowSpentCoins();
    EXPECT_EQ(counter.m_CoinText->text(), "35");
    EXPECT_EQ(counter.pendingCoins(), 3) << "a continue keeps the level's coins";
    counter.CountTo(38); // the win banks them
    EXPECT_FALSE(counter.m_PendingText->gameObject().activeSelf());
    Wait(1.0);
    EXPECT_EQ(counter.m_CoinText->text(), "38");
}

TEST_F(GamePlayFixture, AWinCountsTheBalanceUpAndTheOverlayCountsTheCoinsWon) {
    SetPref("prefs_current_coins", 5);
    ASSERT_TRUE(StartLevel(4, 0));
    UI::GUICoinCounter& counter = *Display()->m_CoinCounter;
    counter.CountTo(25);
    Wait(0.3);
    EXPECT_GT(counter.shownBalance(), 5);
    EXPECT_LT(counter.shownBalance(), 25);
    Wait(1.0);
    EXPECT_EQ(counter.m_CoinText->text(), "25");
    counter.FlyCoinFrom({500.0f, 900.0f}); // the last cell's coin, already in the banked 25
    Wait(0.6);
    EXPECT_EQ(counter.m_CoinText->text(), "25");
    counter.CountTo(3); // a lower balance is shown at once
    EXPECT_EQ(counter.m_CoinText->text(), "3");
}

TEST_F(GamePlayFixture, TheWinOverlayShowsCoinsOnlyWhenSomeWereWon) {
    ASSERT_TRUE(StartLevel(4, 0));
    UI::GUIWin& win = *Display()->m_WinController;
    win.Show();
    EXPECT_FALSE(win.m_CoinsWonRow->gameObject().activeSelf()) << "no coin collected in this level";
    for (int i = 0; i < 4; ++i) Manager()->CollectCoin();
    const auto before = Effects().size();
    win.Show();
    EXPECT_TRUE(win.m_CoinsWonRow->gameObject().activeSelf());
    EXPECT_EQ(win.m_CoinsWonText->text(), "+0");
    Wait(1.0);
    EXPECT_EQ(win.m_CoinsWonText->text(), "+4");
    EXPECT_GE(Effects().size(), before + 1) << "the chime";
    EXPECT_EQ(Effects().back(), "buy");
    EXPECT_GT(Named("BurstCoin"), 0) << "the spray";
    Wait(0.6);
    EXPECT_EQ(Named("BurstCoin"), 0);
}

} // namespace
} // namespace flow_test
