// The menu's skin shop: stepping through the five skins, buying with the shooter's coins (checked again at the
// press), the store notice, and choosing the ship's picture.
#include "MenuStage.h"

#include "content/shooter/MenuMainScreen.h"
#include "content/shooter/MenuPopups.h"

#include "engine/ui/Image.h"

namespace shooter_test {
namespace {

using content::MenuMainScreen;
using content::MenuPopups;

// Drives the skin shop through the real menu scene and checks the store, the texts and the buttons
// against each other. A test seeds coins or unlock keys, opens the menu, steps to a skin and then
// buys or selects it. Some tests press buttons as a player would, while others call the menu's
// methods directly to reach the checks behind a hidden or disabled button. The fixture adds
// nothing of its own to MenuStage.
class SkinShop : public MenuStage {};

TEST_F(SkinShop, FreshInstallOwnsSkinZeroOnly) {
    Open();
    // Pref returns -999 for a missing key, so the zeros show that opening the menu writes a locked
    // entry for skins 1 to 4 as well.
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Pref(menu::UnlockKey(n)), n == 0 ? 1 : 0) << n;
    EXPECT_EQ(Menu().currentSkin, 0);
    EXPECT_EQ(TextOf("SkinPriceText"), "0");
    EXPECT_EQ(TextOf("MenuCoinsText"), "0");
    EXPECT_EQ(TextOf("MenuGemsText"), "0");
    EXPECT_TRUE(Shown(MenuMainScreen::SELECT_BUTTON));
    EXPECT_FALSE(Shown(MenuMainScreen::BUY_BUTTON));
}

// Skin 1 costs 100: its buy button is clickable exactly from 100 coins on; back on skin 0 it is owned.
TEST_F(SkinShop, TheBuyButtonIsClickableOnlyWhenTheCoinsReachThePrice) {
    // 99 and 100 sit on either side of the price, which pins the comparison to "at least" rather
    // than "more than".
    for (int coins : {0, 99, 100, 250}) {
        engine::PlayerPrefs::SetInt("TotalCoins", coins);
        Open();
        Press(MenuMainScreen::NEXT_SKIN);
        EXPECT_EQ(TextOf("SkinPriceText"), "100") << coins;
        EXPECT_TRUE(Shown("SkinPrice")) << "a ship on sale shows its price";
        EXPECT_TRUE(Shown(MenuMainScreen::BUY_BUTTON)) << coins;
        EXPECT_EQ(Clickable(MenuMainScreen::BUY_BUTTON), coins >= 100) << coins;
        EXPECT_FALSE(Shown(MenuMainScreen::SELECT_BUTTON)) << coins;
        // Store buttons carry their skin's index in their name, and only the one for the locked
        // skin on show may be visible.
        EXPECT_TRUE(Shown(std::string(MenuMainScreen::STORE_BUTTON) + "1")) << coins;
        EXPECT_FALSE(Shown(std::string(MenuMainScreen::STORE_BUTTON) + "0")) << coins;
        EXPECT_EQ(Find("ShipOnShow")->GetComponent<engine::Image>()->spriteName(), "shooter/menu/ships/ship_1.svg");
        Press(MenuMainScreen::PREVIOUS_SKIN);
        EXPECT_TRUE(Shown(MenuMainScreen::SELECT_BUTTON)) << coins;
        EXPECT_FALSE(Shown(MenuMainScreen::BUY_BUTTON)) << coins;
        EXPECT_FALSE(Shown(std::string(MenuMainScreen::STORE_BUTTON) + "1")) << coins;
        EXPECT_EQ(TextOf("SkinPriceText"), "0") << coins;
        EXPECT_FALSE(Shown("SkinPrice")) << "an owned one has nothing to pay";
    }
}

TEST_F(SkinShop, SteppingPastEitherEndChangesNothing) {
    Open();
    // Called directly, because Press has no effect on a button that is hidden or not clickable and
    // would not reach the method's own range check.
    Menu().previousSkin();
    EXPECT_EQ(Menu().currentSkin, 0);
    EXPECT_EQ(TextOf("SkinPriceText"), "0") << "not even the price is refreshed";
    for (int i = 0; i < 4; ++i) Menu().nextSkin();
    EXPECT_EQ(Menu().currentSkin, 4);
    EXPECT_EQ(TextOf("SkinPriceText"), std::to_string(MenuMainScreen::PRICES[4]));
    // A text no refresh would produce: if the refused step rewrote the price, "marker" would be
    // gone.
    Menu().prizeText->SetText("marker");
    Menu().nextSkin();
    EXPECT_EQ(Menu().currentSkin, 4);
    EXPECT_EQ(TextOf("SkinPriceText"), "marker");
}

// Buy checks the balance and the ownership itself: a stale clickable button or a second press buys nothing.
TEST_F(SkinShop, BuyTakesThePriceOnceAndNeverGoesBelowZero) {
    struct Case {
        const char* name;
        int coinsAtShow;
        int coinsAtPress; // the balance changed after the button was made clickable
        int presses;
        bool owned;
        int coinsAfter;
    };
    // The price is 100, so 150 leaves 50, and a second press still leaves 50 because the skin is
    // owned by then. In the stale case the button was enabled at 150 coins, but the 40 left at the
    // press buy nothing.
    for (const Case& c : {Case{"enough", 150, 150, 1, true, 50}, Case{"double press", 150, 150, 2, true, 50},
                          Case{"exact", 100, 100, 1, true, 0}, Case{"stale button", 150, 40, 1, false, 40}}) {
        // Without this the unlock key from the previous case would make skin 1 owned before the
        // purchase.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("TotalCoins", c.coinsAtShow);
        Open();
        Menu().nextSkin();
        engine::PlayerPrefs::SetInt("TotalCoins", c.coinsAtPress);
        // Calls Buy past the button, so its own checks decide the outcome and not the button's
        // clickable state.
        for (int i = 0; i < c.presses; ++i) Menu().Buy();
        host().Step();
        EXPECT_EQ(Pref(menu::UnlockKey(1)), c.owned ? 1 : 0) << c.name;
        EXPECT_EQ(Pref("TotalCoins"), c.coinsAfter) << c.name;
        EXPECT_EQ(TextOf("MenuCoinsText"), std::to_string(c.coinsAfter)) << c.name;
        EXPECT_EQ(Shown(MenuMainScreen::SELECT_BUTTON), c.owned) << c.name;
        EXPECT_EQ(Shown(MenuMainScreen::BUY_BUTTON), !c.owned) << c.name;
        // False in all four cases for two reasons: after a purchase the button is hidden, and in
        // the stale case it is still shown but has been disabled for the 40 coins.
        EXPECT_EQ(Clickable(MenuMainScreen::BUY_BUTTON), false) << c.name;
    }
}

TEST_F(SkinShop, TheStoreButtonTellsThereIsNoStoreAndUnlocksNothing) {
    engine::PlayerPrefs::SetInt("TotalCoins", 5);
    Open();
    Press(MenuMainScreen::NEXT_SKIN);
    Press(std::string(MenuMainScreen::STORE_BUTTON) + "1");
    EXPECT_TRUE(Shown(MenuPopups::STORE_PANEL));
    EXPECT_EQ(TextOf("StoreMessage"), MenuPopups::STORE_MESSAGE);
    // The notice must leave both the unlock key and the balance as they were.
    EXPECT_EQ(Pref(menu::UnlockKey(1)), 0);
    EXPECT_EQ(Pref("TotalCoins"), 5);
    Press(MenuPopups::STORE_CLOSE);
    EXPECT_FALSE(Shown(MenuPopups::STORE_PANEL));
}

TEST_F(SkinShop, BuyWithIAPUnlocksWithoutTakingCoins) {
    engine::PlayerPrefs::SetInt("TotalCoins", 7);
    Open();
    // Two steps from skin 0 put skin 2 on show, and BuyWithIAP acts on the skin on show.
    Menu().nextSkin();
    Menu().nextSkin();
    Menu().BuyWithIAP();
    host().Step();
    EXPECT_EQ(Pref(menu::UnlockKey(2)), 1);
    EXPECT_EQ(Pref("TotalCoins"), 7);
    EXPECT_TRUE(Shown(MenuMainScreen::SELECT_BUTTON));
    EXPECT_FALSE(Shown(MenuMainScreen::BUY_BUTTON));
    EXPECT_FALSE(Shown(std::string(MenuMainScreen::STORE_BUTTON) + "2"));
}

TEST_F(SkinShop, SelectingAnOwnedSkinStoresItAsTheShipsPicture) {
    // Stored before Open, so this also relies on the menu keeping an existing unlock key when it
    // fills in the missing ones.
    engine::PlayerPrefs::SetInt(menu::UnlockKey(3), 1);
    Open();
    EXPECT_EQ(Pref("flyerType"), 0) << "written when absent";
    for (int i = 0; i < 3; ++i) Press(MenuMainScreen::NEXT_SKIN);
    EXPECT_EQ(TextOf("SelectSkinButtonLabel"), "Select");
    // Being owned is not enough to be in use: the label changes from "Select" to "In use" only
    // once the press has stored index 3.
    Press(MenuMainScreen::SELECT_BUTTON);
    EXPECT_EQ(Pref("flyerType"), 3);
    EXPECT_EQ(TextOf("SelectSkinButtonLabel"), "In use");
    EXPECT_TRUE(host().LogContains("selected skin"));
}

TEST_F(SkinShop, IncreaseCoinAddsAndSaturates) {
    engine::PlayerPrefs::SetInt("TotalCoins", 40);
    Open();
    Menu().IncreaseCoin(2);
    EXPECT_EQ(Pref("TotalCoins"), 42);
    EXPECT_EQ(TextOf("MenuCoinsText"), "42");
    // 42 + 2147483647 does not fit in an int, so the balance must stop at the largest int instead
    // of wrapping to a negative number.
    Menu().IncreaseCoin(2147483647);
    EXPECT_EQ(Pref("TotalCoins"), 2147483647);
}

} // namespace
} // namespace shooter_test
