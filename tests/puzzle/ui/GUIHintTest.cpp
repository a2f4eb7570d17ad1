// The hint button in the real "GamePlay" scene: what a hint costs (free ones first, then coins, the shop
// without them), that paying persists in the store, and that asking again before a swipe is free.
#include "tests/puzzle/flow/GamePlayFixture.h"

#include "core/Consts.h"
#include "feedback/HandAnimation.h"
#include "puzzle/ui/GUIHint.h"
#include "puzzle/ui/GUIShop.h"

#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Kelvo::Trezmo;
using flow_test::GamePlayFixture;

struct PriceCase {
    const char* name;
    std::optional<int> freeHints;   ///< stored free count; none: absent (a fresh installation)
    int coins;
    int freeAfter;
    int coinsAfter;
    bool handShown;                 ///< else the shop opens on its coins tab
};

void PrintTo(const PriceCase& c, std::ostream* out) { *out << c.name; }

const PriceCase kPrices[] = {
    {"FreshInstallIsFree", std::nullopt, 0, 2, 0, true},
    {"LastFreeHint", 1, 4, 0, 4, true},
    {"ExactlyTheCoinPrice", 0, 10, 0, 0, true},
    {"OneCoinShort", 0, 9, 0, 9, false},
    {"NegativeBalanceBuysNothing", 0, -5, 0, -5, false},
    {"NegativeFreeCountMeansNoneFree", -2, 50, -2, 40, true},
};

class HintPrice : public GamePlayFixture, public ::testing::WithParamInterface<PriceCase> {
protected:
    UI::GUIHint* Hint() const { return engine::FindObjectOfType<UI::GUIHint>(true); }
    bool HandAtRest() const {
        const Tutorial::HandAnimation* hand = Manager()->handAnimation();
        return hand && hand->transform().localPosition() == Tutorial::HandAnimation::REST_POSITION;
    }
};

TEST_P(HintPrice, PaysWithFreeHintsThenCoins) {
    const PriceCase& c = GetParam();
    if (c.freeHints) SetPref(Consts::PREFS_FREE_HINTS, *c.freeHints);
    SetPref(Consts::PREFS_CURRENT_COINS, c.coins);
    ASSERT_TRUE(StartLevel(1, 1));   // the ring, without the tutorial's gate
    ASSERT_NE(Hint(), nullptr);
    const auto clicks = [this] {
        const std::vector<std::string> effects = Effects();
        return std::count(effects.begin(), effects.end(), "click");
    };
    const auto clicksBefore = clicks();
    Hint()->ShowHint();
    Wait(1.6);   // the demonstration's pause, then the hand slides
    EXPECT_EQ(clicks() - clicksBefore, 1) << "one press, one click, whether the hand shows or the shop opens";
    EXPECT_EQ(Pref(Consts::PREFS_FREE_HINTS, Consts::DEFAULT_FREE_HINTS), c.freeAfter);
    EXPECT_EQ(Pref(Consts::PREFS_CURRENT_COINS), c.coinsAfter);
    EXPECT_EQ(Hint()->lastAnswer().kind, HintKind::SWIPE);
    EXPECT_EQ(!HandAtRest(), c.handShown);
    UI::GUIShop* shop = Display()->m_Shop.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->isOpen(), !c.handShown);
    if (!c.handShown) {
        EXPECT_EQ(shop->currentTabState(), UI::GUIShop::TabState::COINS);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HintPrice, ::testing::ValuesIn(kPrices),
                         [](const ::testing::TestParamInfo<PriceCase>& info) { return info.param.name; });

class HintButton : public HintPrice {};

TEST_F(HintButton, AskingAgainBeforeASwipeIsFreeAndWhatWasPaidOutlivesTheRun) {
    SetPref(Consts::PREFS_FREE_HINTS, 1);
    SetPref(Consts::PREFS_CURRENT_COINS, 30);
    ASSERT_TRUE(StartLevel(1, 1));
    Hint()->ShowHint();
    Hint()->ShowHint();
    EXPECT_EQ(Pref(Consts::PREFS_FREE_HINTS), 0);
    EXPECT_EQ(Pref(Consts::PREFS_CURRENT_COINS), 30);
    EXPECT_STREQ(Hint()->lastAnswer().Name(), "RIGHT");
    SwipeAndLand(engine::SwipeDirection::Right);
    EXPECT_TRUE(HandAtRest());
    Hint()->ShowHint();
    EXPECT_STREQ(Hint()->lastAnswer().Name(), "UP");
    EXPECT_EQ(Hint()->lastAnswer().swipesLeft, 3);
    EXPECT_EQ(Pref(Consts::PREFS_CURRENT_COINS), 20);

    // The store is a file: reopened, as on the next start of the game, it holds what the hints spent.
    const std::string path = engine::PlayerPrefs::path();
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(path);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Consts::PREFS_FREE_HINTS, Consts::DEFAULT_FREE_HINTS), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Consts::PREFS_CURRENT_COINS, 0), 20);
}

} // namespace
