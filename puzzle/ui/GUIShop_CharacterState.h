// GUIShop_CharacterState: what a character's card in the shop offers: buy, select, or the selected marker.
#pragma once

#include <cstdint>

namespace Kelvo::Trezmo::UI {

/// The state of one character in the shop.
enum class GUIShop_CharacterState : int32_t {
    NOT_BOUGHT_YET = 0,    ///< the buy button, with the price
    BOUGHT_NOT_SELECT = 1, ///< the select button
    BOUGHT_SELECTED = 2,   ///< the selected marker
};

} // namespace Kelvo::Trezmo::UI
