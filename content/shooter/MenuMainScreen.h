// MenuMainScreen: the menu's main screen: totals, profile, the ship skin shop and the way to the levels.
#pragma once

class menu;

namespace engine {
class RectTransform;
}

namespace content {

/// Builds the main screen under `parent` and fills the menu's shop fields (player, skins, prizes, select,
/// BuyButton, prizeText, iapBuyButtons) and its totals.
class MenuMainScreen {
public:
    static constexpr const char* ROOT = "MainScreen";
    static constexpr const char* BACK_BUTTON = "MenuBackButton";
    static constexpr const char* PLAY_BUTTON = "MenuPlayButton";
    static constexpr const char* NEXT_SKIN = "NextSkinButton";
    static constexpr const char* PREVIOUS_SKIN = "PreviousSkinButton";
    static constexpr const char* BUY_BUTTON = "BuySkinButton";
    static constexpr const char* SELECT_BUTTON = "SelectSkinButton";
    static constexpr const char* STORE_BUTTON = "StoreButton_"; ///< followed by the skin index
    static constexpr const char* CONTACT_BUTTON = "ContactButton";
    static constexpr const char* PROFILE_BUTTON = "ProfileButton";

    /// Coin price of each skin.
    static constexpr int PRICES[5] = {0, 100, 250, 500, 1000};

    /// Builds the screen; returns its root.
    static engine::RectTransform* Build(engine::RectTransform* parent, menu& m);
};

} // namespace content
