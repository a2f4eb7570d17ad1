// GUIShop: the puzzle's shop popup: coin packs on one tab, characters to buy and select on the other.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/List.h"
#include "core/RefField.h"
#include "puzzle/ui/GUIShop_CharacterItem.h"
#include "puzzle/ui/GUIShop_CharacterState.h"
#include "puzzle/ui/GUIShop_CoinItem.h"
#include "puzzle/ui/GUIShop_TabItem.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvo::Trezmo::Player {
class PlayerThemeConfigures;
}
namespace Kelvo::Trezmo::Purchasing {
class IAPCoinConfigures;
}

namespace Kelvo::Trezmo::UI {

/// Drops in from above the screen over a dimmed game. The characters bought are kept in
/// "prefs_bought_player_ids" (ids joined by commas), the one in use in "prefs_selected_player_id"; buying or
/// selecting shows the new character at once. The coins tab lists the packs; they are not sold yet.
class GUIShop : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Which tab Configure opens on.
    enum class TabState : int32_t { COINS = 0, CHARACTERS = 1 };

    /// Anchored y of the panel above the screen, where it rests while hidden.
    static constexpr float HIDDEN_Y = 1500.0f;
    /// The anchored y the panel waits at while hidden: HIDDEN_Y, or higher where the canvas is taller than the
    /// design, so the panel never covers the HUD or takes its taps.
    float hiddenY() const;
    /// Alpha of the backdrop while the shop is open.
    static constexpr float SHADOW_ALPHA = 0.7f;
    /// Id of the panel's tween.
    static constexpr const char* PANEL_TWEEN_ID = "gui_shop_panel";
    /// Id of the backdrop's tween.
    static constexpr const char* SHADOW_TWEEN_ID = "gui_shop_shadow";

    /// The shop panel (scene data).
    Kelvo::RefField<engine::RectTransform> m_ContainerRectTrans;
    /// Backdrop dimming the game (scene data).
    Kelvo::RefField<engine::Image> m_ShadowImage;
    /// The coin balance (scene data).
    Kelvo::RefField<engine::Text> m_TotalCoinText;
    /// The coins tab header (scene data).
    Kelvo::RefField<GUIShop_TabItem> m_CoinTab;
    /// The characters tab header (scene data).
    Kelvo::RefField<GUIShop_TabItem> m_CharacterTab;
    /// The tab strip; its sprite shows which tab is pressed (scene data).
    Kelvo::RefField<engine::Image> m_MiddleTabImage;
    /// The strip's look with the coins tab pressed (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_PressedCoinTabSprite;
    /// The strip's look with the characters tab pressed (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_PressedCharacterTabSprite;
    /// The coins page (scene data).
    Kelvo::RefField<engine::GameObject> m_CoinContainerObject;
    /// Parent of the pack items; holds at least one item to clone (scene data).
    Kelvo::RefField<engine::Transform> m_CoinContentTrans;
    /// The characters page (scene data).
    Kelvo::RefField<engine::GameObject> m_CharacterContainerObject;
    /// Parent of the character items; holds at least one item to clone (scene data).
    Kelvo::RefField<engine::Transform> m_CharacterContentTrans;
    /// The coin packs (configuration asset).
    Kelvo::Field<std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures>> m_CoinConfigures;
    /// What a pack's buy button does (scene data: the scene builder hands the pack to the top-up); when empty the
    /// press is only logged.
    Kelvo::Field<std::function<void(int coinAmount, const std::string& productId)>> m_BuyCoinHandler;
    /// Called after a character is bought or put into use, for screens that show it besides the level's
    /// character (scene data, optional: Home's picture and balance).
    Kelvo::Field<std::function<void()>> m_OnCharacterChanged;
    /// The characters (configuration asset; when left empty, the game manager's catalogue is used).
    Kelvo::Field<std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures>> m_PlayerConfigures;

    /// Level start: hidden above the screen on the coins tab, the balance shown, the bought ids read, one
    /// item configured per pack and per character (cloning the first item where there are too few).
    void Configure();
    /// The stored balance shown, backdrop in (0.7 in 0.3 s), panel down to y 0 (0.5 s, out-back), then the packs'
    /// store prices.
    void Show();
    /// The close button: click sound, backdrop out, panel up (0.5 s, in-back); then the backdrop goes off
    /// and the character takes input again.
    void Hide();
    /// The coins tab button: click sound, then ShowTab(true).
    void SwitchTabCoin();
    /// The characters tab button: click sound, then ShowTab(false).
    void SwitchTabCharacter();
    /// Shows the coins tab (or the characters tab) without a sound, for callers whose own button already
    /// clicked.
    void ShowTab(bool coins);
    /// A character's buy button: with enough coins the character is paid for, owned, selected and shown.
    /// A character already owned is only selected (never charged twice); an id the catalogue does not have is
    /// refused with a log line.
    void HandlePressedBuyCharacter(int characterId);
    /// A character's select button: it becomes the one in use and is shown at once.
    void HandlePressedSelectCharacter(int characterId);
    /// A pack's buy button: handed to `m_BuyCoinHandler` when there is one.
    void HandlePressedBuyCoin(int coinAmount, const std::string& productId);
    /// The outcome of a store purchase: when it succeeded, the pack's coins are added to the balance.
    void HandlePurchaseCoin(bool succeed, const std::string& productId);
    /// Replaces the owned ids by those read from "prefs_bought_player_ids" (bad pieces skipped).
    void ParseBoughtPlayerIds();
    /// Writes the owned ids to "prefs_bought_player_ids", joined by commas.
    void SaveBoughtPlayerIds();
    /// Gives every character item the state the stored choice and the owned ids give it.
    void UpdateAllCharacterState();

    /// True from Show until a Hide starts.
    bool isOpen() const { return m_IsOpen; }
    /// The tab Configure set.
    TabState currentTabState() const { return m_CurrentTabState; }
    /// Ids of the characters owned, in stored order.
    const Kelvo::List<int>& boughtPlayerIds() const { return m_BoughtPlayerIds; }
    /// The pack items, one per pack.
    const Kelvo::List<engine::Ref<GUIShop_CoinItem>>& coinItems() const { return m_CoinItems; }
    /// The character items, one per character.
    const Kelvo::List<engine::Ref<GUIShop_CharacterItem>>& characterItems() const { return m_CharacterItems; }

    /// The ids of a stored "prefs_bought_player_ids" text: each comma-separated piece that reads as a
    /// 32-bit decimal integer (sign and surrounding spaces allowed), in order, duplicates kept.
    static std::vector<int> ParseIds(const std::string& text);
    /// The stored form of the ids: decimals joined by single commas ("" for none).
    static std::string FormatIds(const std::vector<int>& ids);

private:
    GUIShop_CharacterState StateOf(int characterId, int selectedId) const;
    const Kelvo::Trezmo::Player::PlayerThemeConfigures* Characters() const;
    void ShowBalance(int32_t balance);
    void PressTab(bool coins);

    Kelvo::Field<TabState> m_CurrentTabState{TabState::COINS};
    Kelvo::List<int> m_BoughtPlayerIds;
    Kelvo::List<engine::Ref<GUIShop_CoinItem>> m_CoinItems;
    Kelvo::List<engine::Ref<GUIShop_CharacterItem>> m_CharacterItems;
    bool m_IsOpen = false;
};

} // namespace Kelvo::Trezmo::UI
