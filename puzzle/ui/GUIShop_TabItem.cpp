// GUIShop_TabItem: the pressed and normal looks of a tab header.
#include "puzzle/ui/GUIShop_TabItem.h"

namespace Kelvo::Trezmo::UI {

void GUIShop_TabItem::Configure(bool hasPressed) {
    if (m_TabText) m_TabText->SetColor(hasPressed ? m_PressedColor.get() : m_NormalColor.get());
    if (m_TabImage) {
        const auto& sprite = hasPressed ? m_PressedSprite.get() : m_NormalSprite.get();
        if (sprite) m_TabImage->SetSprite(sprite);
    }
}

} // namespace Kelvo::Trezmo::UI
