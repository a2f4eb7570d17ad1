// GUIShop_CharacterItem: showing a character card in its state and passing its buttons on to the shop.
#include "puzzle/ui/GUIShop_CharacterItem.h"

#include "feedback/SoundManager.h"

namespace Kelvo::Trezmo::UI {

// Callbacks and theme are stored before anything is shown. Buy() and Select() read the id back
// from m_Data when pressed, so they pass on the character of the latest Configure call.
void GUIShop_CharacterItem::Configure(const Kelvo::Trezmo::Player::PlayerThemeData& data,
                                      GUIShop_CharacterState state, Callback buy, Callback select) {
    m_OnPressedBuy = std::move(buy);
    m_OnPressedSelect = std::move(select);
    m_Data = data;
    // Each card and its buttons carry the character's id in their names, so they can be told apart by name.
    const std::string suffix = "_" + std::to_string(data.id);
    VGameObject()->name = "ShopCharacter" + suffix;
    if (m_BuyButtonObject) m_BuyButtonObject->name = std::string(BUY_BUTTON_NAME) + suffix;
    if (m_SelectButtonObject) m_SelectButtonObject->name = std::string(SELECT_BUTTON_NAME) + suffix;
    // The state can also change later through UpdateState alone, which leaves the callbacks, texts
    // and picture as set here.
    UpdateState(state);
    // The empty check has to come before front(), which needs at least one frame; a theme without
    // idle frames passes a null sprite instead.
    if (m_Display) m_Display->SetSprite(data.idleAnimation.empty() ? nullptr : data.idleAnimation.front());
    if (m_NameText) m_NameText->SetText(data.name);
    if (m_PriceText) m_PriceText->SetText(std::to_string(data.coinPrice));
}

// The marker is the fallback of the two flags: BOUGHT_NOT_SELECT gives buy false and select true,
// so the marker is off, while BOUGHT_SELECTED leaves both false and turns it on.
void GUIShop_CharacterItem::UpdateState(GUIShop_CharacterState state) {
    const bool buy = state == GUIShop_CharacterState::NOT_BOUGHT_YET;
    const bool select = state == GUIShop_CharacterState::BOUGHT_NOT_SELECT;
    if (m_BuyButtonObject) m_BuyButtonObject->SetActive(buy);
    if (m_SelectButtonObject) m_SelectButtonObject->SetActive(select);
    if (m_SelectedObject) m_SelectedObject->SetActive(!buy && !select);
}

void GUIShop_CharacterItem::Buy() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    // Calling an empty std::function throws, so a card without a callback just clicks.
    if (m_OnPressedBuy.get()) m_OnPressedBuy.get()(id());
}

void GUIShop_CharacterItem::Select() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    if (m_OnPressedSelect.get()) m_OnPressedSelect.get()(id());
}

engine::GameObject* GUIShop_CharacterItem::VGameObject() {
    if (!m_GameObject) m_GameObject = &gameObject();
    return m_GameObject.get();
}

engine::Transform* GUIShop_CharacterItem::VTransform() {
    if (!m_Transform) m_Transform = &transform();
    return m_Transform.get();
}

} // namespace Kelvo::Trezmo::UI
