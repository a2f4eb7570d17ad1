// GUIShop_CoinItem: one coin pack in the shop's coins tab: its coins, its price label and its buy button.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"
#include "core/String.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Kelvo::Trezmo::UI {

/// A coin pack card. Its buy button calls Buy, which hands the pack to the shop.
class GUIShop_CoinItem : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Called with the pack's coin amount and product id when its buy button is pressed.
    using PressedCallback = std::function<void(int coinAmount, const std::string& productId)>;

    /// The pack's coin amount (scene data).
    Kelvo::RefField<engine::Text> m_PriceText;
    /// The price label on the buy button (scene data).
    Kelvo::RefField<engine::Text> m_ButtonBuyText;

    /// Keeps the callback, coins and product id; the amount text shows the coins, the button the description.
    void Configure(int coin, const std::string& productId, const std::string& description, PressedCallback callback);
    /// The buy button: click sound; with an empty price label nothing more, else the callback.
    void Buy();
    /// Refreshes the price label from the store; there is no store price to show yet, so nothing changes.
    void UpdateIAPCost();

    /// The item's own scene object (looked up on first use).
    engine::GameObject* VGameObject();
    /// The item's own transform (looked up on first use).
    engine::Transform* VTransform();
    /// The pack's coins, as configured.
    int coin() const { return m_Coin; }
    /// The pack's product id, as configured.
    const std::string& productId() const { return m_ProductId; }

private:
    Kelvo::Field<PressedCallback> m_OnPressed;
    Kelvo::RefField<engine::GameObject> m_GameObject;
    Kelvo::RefField<engine::Transform> m_Transform;
    int32_t m_Coin = 0;
    Kelvo::String m_ProductId;
};

} // namespace Kelvo::Trezmo::UI
