// The shop: owned and selected characters on a fresh install, buying, selecting, the stored id list, the
// clones of the first item, the coin packs and the tabs.
#include "tests/puzzle/shop/ShopStage.h"

#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "puzzle/ui/GUIShop.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace shoptest {
namespace {

using Kelvo::Trezmo::Consts;
using Kelvo::Trezmo::PrefsUtils;
using Kelvo::Trezmo::UI::GUIShop;
using ::testing::ElementsAre;

// Tests the shop by calling its press and purchase handlers directly, then reading the result in
// three places: the stored preferences, the cards on screen and the balance label. Preferences go
// in before Start, since the shop reads them when it is configured. These small readers use
// fallbacks that no test stores, -1 and "<absent>", so a value that was never written can be told
// from a 0 or an empty list.
int Coins() { return PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, -1); }
int Selected() { return PrefsUtils::GetInt(Consts::PREFS_SELECTED_PLAYER_ID, -1); }
std::string StoredIds() { return PrefsUtils::GetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "<absent>"); }

class Shop : public ShopStage {
protected:
    // "buy", "select" or "marker": what the character's card shows.
    std::string CardOf(int id) const {
        const std::string n = std::to_string(id);
        const bool buy = On("BuyCharacterButton_" + n);
        const bool select = On("SelectCharacterButton_" + n);
        // host() is not const while this method is, hence the cast; the search itself changes
        // nothing.
        engine::GameObject* card = const_cast<Shop*>(this)->host().Find("ShopCharacter_" + n);
        const bool marker = card && card->transform().Find("SelectedMarker")->gameObject().activeSelf();
        // The three flags add up as 0 or 1, and a proper card gives exactly 1. A card with both a
        // buy and a select button gives 2 and returns a text listing all three flags, which
        // matches no expected word and shows what was wrong.
        if (buy + select + marker != 1) return "buy " + std::to_string(buy) + " select " + std::to_string(select) +
                                               " marker " + std::to_string(marker);
        return buy ? "buy" : select ? "select" : "marker";
    }
};

TEST_F(Shop, FreshInstallOwnsAndSelectsCharacterZeroAndOffersTheRest) {
    Start();
    EXPECT_THAT(shop().boughtPlayerIds().items(), ElementsAre(0));
    EXPECT_EQ(CardOf(0), "marker");
    for (int id = 1; id < 5; ++id) EXPECT_EQ(CardOf(id), "buy") << id;
    engine::GameObject* card = host().Find("ShopCharacter_3");
    // The path starts at the card, so the price is read from this card's own button. Character 3
    // costs 100 + 100 * 3 = 400.
    EXPECT_EQ(card->transform().Find("BuyCharacterButton_3/BuyCharacterButtonText")->gameObject()
                  .GetComponent<engine::Text>()->text(),
              "400");
    EXPECT_EQ(TextOf("ShopBalanceText"), "0");
}

TEST_F(Shop, BuyingWithExactlyThePriceLeavesNothingAndStoresTheIdAfterTheOthers) {
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 300); // character 2's price
    Start();
    shop().HandlePressedBuyCharacter(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextOf("ShopBalanceText"), "0");
    EXPECT_EQ(StoredIds(), "0,2");
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(CardOf(2), "marker");
    EXPECT_EQ(CardOf(0), "select");
}

TEST_F(Shop, BuyingWithTooFewCoinsChangesNothing) {
    // One coin below the price of 300, the nearest balance that must be refused.
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 299);
    Start();
    shop().HandlePressedBuyCharacter(2);
    EXPECT_EQ(Coins(), 299);
    EXPECT_EQ(TextOf("ShopBalanceText"), "299");
    EXPECT_EQ(StoredIds(), "<absent>");
    // Character 0 shows the marker although nothing is stored: the starting state is worked out
    // and not written to the preferences.
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(CardOf(2), "buy");
    EXPECT_EQ(CardOf(0), "marker");
}

TEST_F(Shop, AnOwnedCharacterIsNeverPaidForTwiceAndAnUnknownIdIsNotSold) {
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 1000);
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,3");
    Start();
    shop().HandlePressedBuyCharacter(3);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(StoredIds(), "0,3");
    // Pressing Buy on an owned character acts as a choice: the coins stay at 1000, yet the
    // selection moves to 3.
    EXPECT_EQ(Selected(), 3);
    shop().HandlePressedBuyCharacter(42);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(StoredIds(), "0,3");
    EXPECT_TRUE(host().LogContains("no character with id 42"));
}

TEST_F(Shop, SelectingMovesTheMarkerAndGivesTheOldOneItsSelectButtonBack) {
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,4,1");
    Start();
    // Nothing is selected in the preferences, so character 0 holds the marker at first and 4 is
    // merely owned.
    EXPECT_EQ(CardOf(4), "select");
    shop().HandlePressedSelectCharacter(4);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(CardOf(4), "marker");
    EXPECT_EQ(CardOf(0), "select");
    EXPECT_EQ(CardOf(1), "select");
    EXPECT_EQ(CardOf(2), "buy");
}

struct IdsCase {
    const char* stored;
    std::vector<int> ids;
};

TEST_F(Shop, StoredIdsKeepEveryPieceThatReadsAsAnInt) {
    // In the long case the blanks around 3 and the plus of +4 are accepted and -1 is kept. 7x
    // fails on its letter, 2147483648 is one above the largest int, and +-2 has two signs, so all
    // three are dropped. Order is kept, and so is the repeated 5.
    const IdsCase cases[] = {
        {"0,,x,7", {0, 7}},
        {"0", {0}},
        {"", {}},
        {" 3 , +4,-1,7x,2147483647,2147483648,+-2,5,5", {3, 4, -1, 2147483647, 5, 5}},
        {",,", {}},
    };
    for (const IdsCase& c : cases) EXPECT_EQ(GUIShop::ParseIds(c.stored), c.ids) << '"' << c.stored << '"';
    EXPECT_EQ(GUIShop::FormatIds({0, 3, 1}), "0,3,1");
    EXPECT_EQ(GUIShop::FormatIds({}), "");

    // The shop reads the stored text at Configure, and writes its own form back with a purchase.
    PrefsUtils::SetString(Consts::PREFS_BOUGHT_PLAYER_IDS, "0,,x,7");
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 200);
    Start();
    // Id 7 belongs to no character here, yet it stays in the list and is written back, so an owned
    // id is not lost when the catalogue lacks it.
    EXPECT_THAT(shop().boughtPlayerIds().items(), ElementsAre(0, 7));
    shop().HandlePressedBuyCharacter(1);
    // The stored text is now in the shop's own form: the empty piece and the x are gone, and the
    // new id stands at the end.
    EXPECT_EQ(StoredIds(), "0,7,1");
}

TEST_F(Shop, MoreCharactersAndPacksThanItemsCloneTheFirstItem) {
    Start(Characters(5), Packs());
    ASSERT_EQ(shop().characterItems().Count(), 5);
    ASSERT_EQ(shop().coinItems().Count(), 4);
    engine::Transform* holder = host().Find("ShopCharacterPageContent") ? &host().Find("ShopCharacterPageContent")->transform()
                                                                          : nullptr;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& item = shop().characterItems()[i];
        EXPECT_EQ(item->id(), i);
        EXPECT_EQ(item->transform().parent(), holder);
        // A clone placed under a scaled parent can pick up another scale, so each item must be
        // back at 1.
        EXPECT_EQ(item->transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(item->m_NameText->text(), "C" + std::to_string(i));
        // Characters(5) builds a second catalogue, so this pointer comparison relies on
        // Sprites::Get returning the same sprite for the same path.
        EXPECT_EQ(item->m_Display->sprite(), Characters(5)->datas()[static_cast<std::size_t>(i)].idleAnimation[0]);
    }
    const char* prices[] = {"$1", "$5", "$10", "$20"};
    const char* amounts[] = {"100", "550", "1200", "2600"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shop().coinItems()[i]->m_ButtonBuyText->text(), prices[i]);
        EXPECT_EQ(shop().coinItems()[i]->m_PriceText->text(), amounts[i]);
    }
    // A second level start reuses the items: no more clones.
    shop().Configure();
    // Still five children after the second Configure; cloning again for the four extra characters
    // would have made nine.
    EXPECT_EQ(holder->childCount(), 5);
}

TEST_F(Shop, APurchasedPackAddsItsCoinsAndAFailedOneNothing) {
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, 7);
    Start();
    // The failed purchase names a valid pack, so only the false flag can keep the balance at 7.
    // The successful one then gives 7 + 550 = 557.
    shop().HandlePurchaseCoin(false, "p550");
    EXPECT_EQ(Coins(), 7);
    shop().HandlePurchaseCoin(true, "p550");
    EXPECT_EQ(Coins(), 557);
    EXPECT_EQ(TextOf("ShopBalanceText"), "557");
    // The packs' buy buttons start no purchase yet.
    shop().coinItems()[1]->Buy();
    EXPECT_EQ(Coins(), 557);
}

TEST_F(Shop, APurchasedPackOnAFullBalanceStopsAtTheLargestBalance) {
    // Room for 100 coins remains and the pack brings 550, so a plain int sum would overflow. The
    // balance must stop at the maximum and the other 450 coins are dropped.
    PrefsUtils::SetInt(Consts::PREFS_CURRENT_COINS, std::numeric_limits<int32_t>::max() - 100);
    Start();
    shop().HandlePurchaseCoin(true, "p550");
    EXPECT_EQ(Coins(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TextOf("ShopBalanceText"), "2147483647");
}

TEST_F(Shop, OpensOnTheCoinsTabAndTheTabsSwitchPages) {
    Start();
    EXPECT_EQ(shop().currentTabState(), GUIShop::TabState::COINS);
    EXPECT_TRUE(On("ShopCoinPage"));
    EXPECT_FALSE(On("ShopCharacterPage"));
    // The open tab's label has the pressed colour and the other one the normal colour; the two
    // swap when the tab changes.
    EXPECT_EQ(shop().m_CoinTab->m_TabText->color(), shop().m_CoinTab->m_PressedColor.get());
    EXPECT_EQ(shop().m_CharacterTab->m_TabText->color(), shop().m_CharacterTab->m_NormalColor.get());
    shop().SwitchTabCharacter();
    EXPECT_FALSE(On("ShopCoinPage"));
    EXPECT_TRUE(On("ShopCharacterPage"));
    EXPECT_EQ(shop().m_CharacterTab->m_TabText->color(), shop().m_CharacterTab->m_PressedColor.get());
    EXPECT_EQ(shop().m_MiddleTabImage->sprite(), shop().m_PressedCharacterTabSprite.get());
    EXPECT_EQ(shop().currentTabState(), GUIShop::TabState::COINS); // the tabs only switch pages
    shop().SwitchTabCoin();
    EXPECT_TRUE(On("ShopCoinPage"));
    EXPECT_FALSE(On("ShopCharacterPage"));
}

TEST_F(Shop, ShowDropsThePanelInAndHideTakesItOutOverAClearBackdrop) {
    Start();
    EXPECT_EQ(shop().m_ContainerRectTrans->anchoredPosition().y, GUIShop::HIDDEN_Y);
    EXPECT_FALSE(shop().m_ShadowImage->enabled());
    shop().Show();
    // Both movements are checked after 0.55 s with a tolerance of 0.01, since they end on floating
    // point values.
    host().StepSeconds(0.55);
    EXPECT_NEAR(shop().m_ContainerRectTrans->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(shop().m_ShadowImage->color().a, GUIShop::SHADOW_ALPHA, 0.01f);
    EXPECT_TRUE(shop().isOpen());
    shop().Hide();
    // The shop counts as closed at once, while the panel is still on its way out and the backdrop
    // is still fading.
    EXPECT_FALSE(shop().isOpen());
    host().StepSeconds(0.55);
    EXPECT_NEAR(shop().m_ContainerRectTrans->anchoredPosition().y, GUIShop::HIDDEN_Y, 0.01f);
    EXPECT_FALSE(shop().m_ShadowImage->enabled());
    // The colour is compared exactly, so the fade has to end on the clear colour itself and not
    // merely near it.
    EXPECT_EQ(shop().m_ShadowImage->color(), engine::Color::Clear());
}

} // namespace
} // namespace shoptest
