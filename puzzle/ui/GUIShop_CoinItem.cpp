// GUIShop_CoinItem: showing a coin pack and passing its buy button on to the shop.
#include "puzzle/ui/GUIShop_CoinItem.h"

#include "feedback/SoundManager.h"

namespace Kelvo::Trezmo::UI {

void GUIShop_CoinItem::Configure(int coin, const std::string& productId, const std::string& description,
                                 PressedCallback callback) {
    m_OnPressed = std::move(callback);
    m_Coin = coin;
    m_ProductId = productId;
    if (m_PriceText) m_PriceText->SetText(std::to_string(coin));
    if (m_ButtonBuyText) m_ButtonBuyText->SetText(description);
}

void GUIShop_CoinItem::Buy() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    // A pack without a price label has no price to pay yet.
    if (!m_ButtonBuyText || m_ButtonBuyText->text().empty()) return;
    if (m_OnPressed.get()) m_OnPressed.get()(m_Coin, m_ProductId.str());
}

void GUIShop_CoinItem::UpdateIAPCost() {}

engine::GameObject* GUIShop_CoinItem::VGameObject() {
    if (!m_GameObject) m_GameObject = &gameObject();
    return m_GameObject.get();
}

engine::Transform* GUIShop_CoinItem::VTransform() {
    if (!m_Transform) m_Transform = &transform();
    return m_Transform.get();
}

} // namespace Kelvo::Trezmo::UI
