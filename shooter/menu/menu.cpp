// menu: screens, level details and the skin shop of the shooter's menu.
#include "shooter/menu/menu.h"

#include "shooter/MoreLevelConfig.h"
#include "shooter/menu/DifficultyColor.h"
#include "shooter/menu/MoreLevel.h"
#include "shooter/menu/SelectFlyer.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Switches between the menu's screens, fills the level details and runs the skin shop, with
// progress, coins and skin ownership kept in PlayerPrefs. Awake locks the buttons in Levels, and
// showLevelPanel opens them again by "currentLevel". Stepping through skins moves currentSkin, and
// ShowSkin redraws price, buttons and picture from the store; Buy uses it too after a purchase or
// a refusal. showLevelDetails records the chosen level before playLevel loads a scene.
engine::Ref<menu> menu::instance;

namespace {

constexpr int kSkinCount = 5;

// Scene references may be left empty; this helper and SetText skip them, so callers need no checks
// of their own.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

int Coins() { return engine::PlayerPrefs::GetInt("TotalCoins", 0); }

} // namespace

std::string menu::UnlockKey(int skin) { return "Player" + std::to_string(skin) + "Unlocked"; }

void menu::Awake() {
    instance = engine::Ref<menu>(this);
    // Only absent flags are written, so skins already unlocked survive each load of the menu. Skin
    // 0 starts owned, skins 1 to 4 locked.
    for (int n = 0; n < kSkinCount; ++n)
        if (!engine::PlayerPrefs::HasKey(UnlockKey(n))) engine::PlayerPrefs::SetInt(UnlockKey(n), n == 0 ? 1 : 0);
    SetShown(mainScreen, true);
    SetShown(levelScreen, false);
    RefreshTotals();
    for (size_t i = 0; i < Levels.size(); ++i) SetLevelOpen(static_cast<int>(i), false);
    SetText(prizeText, "0");
}

void menu::RefreshTotals() {
    SetText(totalCoins, std::to_string(Coins()));
    SetText(totalGems, std::to_string(engine::PlayerPrefs::GetInt("TotalGems", 0)));
}

// index must lie within Levels, as it is not checked here; both callers take it from the list's
// size.
void menu::SetLevelOpen(int index, bool open) {
    engine::Button* button = Levels[static_cast<size_t>(index)].get();
    if (!button) return;
    button->SetInteractable(open);
    if (auto* face = button->GetComponent<engine::Image>()) face->SetSprite(open ? unlockImage : lockImage);
    const auto& children = button->transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(open);
}

void menu::showLevelPanel() {
    SetShown(mainScreen, false);
    SetShown(levelScreen, true);
    const int c = engine::PlayerPrefs::GetInt("currentLevel", 0);
    // Scrolls to the next level to play, one past the last finished.
    if (MoreLevel::instance) MoreLevel::instance->SetContantLocation(c + 1);
    engine::Log::Info("currentLevel = " + std::to_string(c));
    // Index i holds level i + 1, so "currentLevel" 2 opens indexes 0 to 2, levels 1 to 3. Progress
    // beyond the list stops at its last button, and an empty list gives -1, which skips the loop.
    const int last = std::min(c, static_cast<int>(Levels.size()) - 1);
    for (int i = 0; i <= last; ++i) SetLevelOpen(i, true);
}

void menu::showMainPanel() {
    SetShown(levelDetailsPanel, false);
    SetShown(levelScreen, false);
    SetShown(mainScreen, true);
    RefreshTotals();
}

void menu::showLevelDetails(int highScore, int level, const std::string& Difficulty, int coins, int gems) {
    SetShown(levelDetailsPanel, true);
    // Stored as soon as the details open, since the scene name alone does not tell map levels
    // apart.
    if (MoreLevelConfig::instance) MoreLevelConfig::instance->currentLevel = level;
    else engine::Log::Error("menu: no MoreLevelConfig; the level scene will not know the chosen level");
    SetText(LDP_Level, "Level " + std::to_string(level));
    SetText(LDP_Difficulty, Difficulty);
    SetText(Highscore, std::to_string(highScore));
    SetText(LDP_Coins, std::to_string(coins));
    SetText(LDP_Gems, std::to_string(gems));
    // Apply takes a reference, so the label has to exist before it is dereferenced.
    if (LDP_Difficulty) DifficultyColor::Apply(*LDP_Difficulty, Difficulty);
}

void menu::playLevel(int levelnumber) {
    // Levels above 6 share one scene: 3 loads "level3", while 7 and 150 both load "levelInfinite".
    engine::SceneManager::LoadScene(levelnumber > 6 ? std::string("levelInfinite") : "level" + std::to_string(levelnumber));
}

void menu::nextSkin() {
    engine::Log::Info("currentSkin : " + std::to_string(currentSkin));
    // The size becomes an int before the subtraction, so an empty list gives -1 and returns here
    // instead of wrapping to a huge unsigned number.
    if (currentSkin >= static_cast<int>(skins.size()) - 1) return;
    ++currentSkin;
    engine::Log::Info("currentSkin : " + std::to_string(currentSkin));
    ShowSkin(currentSkin);
    engine::Log::Info("Current Skin : " + std::to_string(currentSkin));
}

void menu::previousSkin() {
    if (currentSkin <= 0) return;
    --currentSkin;
    ShowSkin(currentSkin);
    engine::Log::Info("Current Skin : " + std::to_string(currentSkin));
}

void menu::ShowSkin(int s) {
    const int price = s < static_cast<int>(prizes.size()) ? prizes[static_cast<size_t>(s)] : 0;
    SetText(prizeText, std::to_string(price));
    // Hides the whole row first, so that at most the button of this skin is shown again below.
    DisableAllIapButton();
    // Just the value 1 means owned; an absent key reads as not owned.
    const bool owned = engine::PlayerPrefs::GetInt(UnlockKey(s), 0) == 1;
    SetShown(priceTag, !owned); // an owned ship has no price to pay
    if (owned) {
        SetShown(select, true);
        if (BuyButton) BuyButton->gameObject().SetActive(false);
        // The key must be the one SelectSkin writes. Without a SelectFlyer both fall back to
        // "flyerType", the default of its savedKey.
        const bool inUse = engine::PlayerPrefs::GetInt(SelectFlyer::instance ? SelectFlyer::instance->savedKey : "flyerType", 0) == s;
        SetText(selectText, inUse ? "In use" : "Select");
    } else {
        SetShown(select, false);
        if (s < static_cast<int>(iapBuyButtons.size())) SetShown(iapBuyButtons[static_cast<size_t>(s)], true);
        const int coins = Coins();
        engine::Log::Info("Coins : " + std::to_string(coins));
        engine::Log::Info(coins < price ? "Inside Less Coins" : "Inside More Coins");
        if (BuyButton) {
            BuyButton->gameObject().SetActive(true);
            // Coins equal to the price are enough: 500 coins can buy a skin priced 500.
            BuyButton->SetInteractable(coins >= price);
        }
    }
    if (player && s < static_cast<int>(skins.size())) player->SetSprite(skins[static_cast<size_t>(s)]);
}

void menu::Buy() {
    // The button's clickable state can be stale (a double press, coins spent elsewhere): check again here.
    const int s = currentSkin;
    if (s < 0 || s >= static_cast<int>(prizes.size())) return;
    if (engine::PlayerPrefs::GetInt(UnlockKey(s), 0) == 1) {
        engine::Log::Warning("menu: skin " + std::to_string(s) + " is owned already; nothing bought");
        RefreshTotals();
        ShowSkin(s);
        return;
    }
    const int price = prizes[static_cast<size_t>(s)];
    if (Coins() < price) {
        engine::Log::Warning("menu: not enough coins for skin " + std::to_string(s));
        RefreshTotals(); // the balance on show was stale too
        ShowSkin(s);
        return;
    }
    engine::PlayerPrefs::SetInt(UnlockKey(s), 1);
    // The check above ensured the balance covers the price, so the result is not negative: 700
    // coins less 500 leaves 200.
    engine::PlayerPrefs::SetInt("TotalCoins", Coins() - price);
    if (BuyButton) BuyButton->gameObject().SetActive(false);
    RefreshTotals();
    // Has to come after the flag is written, because ShowSkin reads it to swap the price and buy
    // button for the select button.
    ShowSkin(s);
}

void menu::BuyWithIAP() {
    // Unlocks whichever skin currentSkin names at this moment and leaves "TotalCoins" alone.
    engine::PlayerPrefs::SetInt(UnlockKey(currentSkin), 1);
    if (BuyButton) BuyButton->gameObject().SetActive(false);
    SetShown(select, true);
    SetShown(priceTag, false);
    DisableAllIapButton();
}

void menu::SelectSkin() {
    // ShowSkin compares this stored number with the skin on show, so returning to this skin later
    // still reads "In use".
    engine::PlayerPrefs::SetInt(SelectFlyer::instance ? SelectFlyer::instance->savedKey : "flyerType", currentSkin);
    engine::Log::Warning("selected skin");
    SetText(selectText, "In use");
}

void menu::IncreaseCoin(int value) {
    // Saturates rather than wrapping round to a negative balance.
    const int64_t sum = static_cast<int64_t>(Coins()) + value;
    // The sum is formed in 64 bits and then clamped: 2147483000 + 1000 would be 2147484000, and
    // 2147483647 is stored.
    engine::PlayerPrefs::SetInt("TotalCoins", static_cast<int>(std::clamp<int64_t>(
                                                  sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    RefreshTotals();
}

void menu::DisableAllIapButton() {
    for (const auto& b : iapBuyButtons) SetShown(b, false);
}
