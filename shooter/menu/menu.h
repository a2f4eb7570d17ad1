// menu: the shooter's menu: coin and gem totals, the ship skin shop, the level screen and the level details.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

/// On the menu scene's main camera (tagged "MainCamera"). The fields are scene data; `currentSkin` is the
/// skin on show, 0 whenever the menu loads. Skin n is owned when "Player" + n + "Unlocked" holds 1.
class menu : public engine::Behaviour {
public:
    /// The menu of the loaded menu scene (set when it wakes).
    static engine::Ref<menu> instance;

    engine::Ref<engine::GameObject> mainScreen;        ///< the screen with the skin shop
    engine::Ref<engine::GameObject> levelScreen;       ///< the screen with the levels and the map
    engine::Ref<engine::GameObject> levelDetailsPanel; ///< details of the chosen level
    engine::Ref<engine::Text> totalCoins;              ///< shows "TotalCoins"
    engine::Ref<engine::Text> totalGems;               ///< shows "TotalGems"
    std::string lockImage;                             ///< face of a locked hand-made level
    std::string unlockImage;                           ///< face of an open hand-made level
    std::vector<engine::Ref<engine::Button>> Levels;   ///< hand-made level buttons, level 1 first
    engine::Ref<engine::Text> LDP_Level;               ///< details: "Level " + number
    engine::Ref<engine::Text> LDP_Difficulty;          ///< details: difficulty, coloured
    engine::Ref<engine::Text> Highscore;               ///< details: best score
    engine::Ref<engine::Text> LDP_Coins;               ///< details: coin reward
    engine::Ref<engine::Text> LDP_Gems;                ///< details: gem reward
    engine::Ref<engine::Button> StartLevelBtn;         ///< starts the level shown in the details
    engine::Ref<engine::Image> player;                 ///< the skin on show
    std::vector<std::string> skins;                    ///< the five skin pictures
    std::vector<int> prizes;                           ///< coin price of each skin
    int currentSkin = 0;                               ///< index of the skin on show
    engine::Ref<engine::GameObject> select;            ///< chooses the skin on show (owned skins)
    engine::Ref<engine::Text> selectText;              ///< the select control's label: "Select" or "In use"
    engine::Ref<engine::Button> BuyButton;             ///< buys the skin on show with coins
    engine::Ref<engine::Text> prizeText;               ///< price of the skin on show
    engine::Ref<engine::GameObject> priceTag;          ///< the price's row, shown only for skins on sale (optional)
    std::vector<engine::Ref<engine::GameObject>> iapBuyButtons; ///< one store button per skin

    /// Becomes `instance`, writes the missing skin keys, shows the main screen with the totals and locks the
    /// hand-made levels.
    void Awake() override;

    /// Opens the level screen: the map scrolls to the next level to play and the open levels unlock.
    void showLevelPanel();
    /// Back from the level screen to the main screen.
    void showMainPanel();
    /// Fills and opens the details panel, and records the level as the one to play.
    void showLevelDetails(int highScore, int level, const std::string& Difficulty, int coins, int gems);
    /// Loads the level's scene: "level" + number up to 6, "levelInfinite" above.
    void playLevel(int levelnumber);
    /// Shows the next skin (nothing on the last).
    void nextSkin();
    /// Shows the previous skin (nothing on the first).
    void previousSkin();
    /// Buys the skin on show with coins, when it is not owned yet and the balance covers its price.
    void Buy();
    /// Unlocks the skin on show without coins.
    void BuyWithIAP();
    /// Makes the skin on show the ship's picture.
    void SelectSkin();
    /// Adds coins to "TotalCoins".
    void IncreaseCoin(int value);
    /// Hides every store button.
    void DisableAllIapButton();

    /// The preference key that says whether skin `skin` is owned.
    static std::string UnlockKey(int skin);

private:
    void ShowSkin(int s);
    void RefreshTotals();
    void SetLevelOpen(int index, bool open);
};
