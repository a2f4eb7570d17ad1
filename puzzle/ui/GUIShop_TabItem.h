// GUIShop_TabItem: one tab header of the shop, whose label colour (and background) shows whether it is pressed.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Kelvo::Trezmo::UI {

/// A tab header: the coins tab or the characters tab.
class GUIShop_TabItem : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The tab's label (scene data).
    Kelvo::RefField<engine::Text> m_TabText;
    /// Label colour of the pressed tab (scene data).
    Kelvo::Field<engine::Color> m_PressedColor{engine::Color::White()};
    /// Label colour of the other tab (scene data).
    Kelvo::Field<engine::Color> m_NormalColor{engine::Color::White()};
    /// Optional background of the header (scene data); it shows the pressed or the normal sprite.
    Kelvo::RefField<engine::Image> m_TabImage;
    /// Background sprite of the pressed tab (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_PressedSprite;
    /// Background sprite of the other tab (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_NormalSprite;

    /// The label takes the pressed colour when hasPressed, else the normal one; a background, when there
    /// is one, takes the matching sprite.
    void Configure(bool hasPressed);
};

} // namespace Kelvo::Trezmo::UI
