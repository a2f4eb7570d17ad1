// GUIShop_CharacterItem: one character in the shop's characters tab: picture, name, price and its buttons.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/player/PlayerThemeData.h"
#include "puzzle/ui/GUIShop_CharacterState.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Kelvo::Trezmo::UI {

/// A character card. Its state switches between the buy button, the select button and the selected marker.
class GUIShop_CharacterItem : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Called with the character's id by the buy or the select button.
    using Callback = std::function<void(int characterId)>;
    /// Configure names the buy button this, followed by "_" and the character's id.
    static constexpr const char* BUY_BUTTON_NAME = "BuyCharacterButton";
    /// Configure names the select button this, followed by "_" and the character's id.
    static constexpr const char* SELECT_BUTTON_NAME = "SelectCharacterButton";

    /// The character's picture: the first idle frame (scene data).
    Kelvo::RefField<engine::Image> m_Display;
    /// The character's name (scene data).
    Kelvo::RefField<engine::Text> m_NameText;
    /// The buy button, shown while not bought (scene data).
    Kelvo::RefField<engine::GameObject> m_BuyButtonObject;
    /// The select button, shown while bought but not in use (scene data).
    Kelvo::RefField<engine::GameObject> m_SelectButtonObject;
    /// The marker of the character in use (scene data).
    Kelvo::RefField<engine::GameObject> m_SelectedObject;
    /// The price in coins (scene data).
    Kelvo::RefField<engine::Text> m_PriceText;

    /// Keeps both callbacks and a copy of the theme, names the card "ShopCharacter_<id>" and its buttons
    /// after the id, shows the state, the first idle frame, the name and the price.
    void Configure(const Kelvo::Trezmo::Player::PlayerThemeData& data, GUIShop_CharacterState state, Callback buy,
                   Callback select);
    /// NOT_BOUGHT_YET: buy button only; BOUGHT_NOT_SELECT: select button only; any other value: marker only.
    void UpdateState(GUIShop_CharacterState state);
    /// The buy button: click sound, then the buy callback with the id.
    void Buy();
    /// The select button: click sound, then the select callback with the id.
    void Select();

    /// The character's id.
    int id() const { return m_Data->id; }
    /// The theme given to Configure.
    const Kelvo::Trezmo::Player::PlayerThemeData& data() const { return m_Data.get(); }
    /// The item's own scene object (looked up on first use).
    engine::GameObject* VGameObject();
    /// The item's own transform (looked up on first use).
    engine::Transform* VTransform();

private:
    Kelvo::Field<Callback> m_OnPressedBuy;
    Kelvo::Field<Callback> m_OnPressedSelect;
    Kelvo::RefField<engine::GameObject> m_GameObject;
    Kelvo::RefField<engine::Transform> m_Transform;
    Kelvo::Field<Kelvo::Trezmo::Player::PlayerThemeData> m_Data;
};

} // namespace Kelvo::Trezmo::UI
