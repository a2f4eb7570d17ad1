// ShopPopup: the shop popup's scene data: panel, tabs, the pack and character pages and their item templates.
#pragma once

#include <memory>

namespace engine {
class Transform;
}
namespace Kelvo::Trezmo::Player {
class PlayerThemeConfigures;
}
namespace Kelvo::Trezmo::Purchasing {
class IAPCoinConfigures;
}
namespace Kelvo::Trezmo::UI {
class GUIShop;
}

namespace content {

/// Builds the shop on a screen canvas: a dimming backdrop and a panel above the screen with the balance, the
/// two tabs, four-pack list and character grid (one item of each made from its template; the shop clones
/// more), and a close button.
class ShopPopup {
public:
    /// Names of the shop's objects (also what `click NAME` presses in scenarios).
    static constexpr const char* ROOT = "ShopScreen";
    static constexpr const char* CLOSE_BUTTON = "ShopCloseButton";
    static constexpr const char* COIN_TAB = "ShopCoinTab";
    static constexpr const char* CHARACTER_TAB = "ShopCharacterTab";
    static constexpr const char* BALANCE_TEXT = "ShopBalanceText";

    /// Builds the shop under the canvas; empty catalogues leave its pages empty (the game manager's
    /// characters are used when `characters` is empty).
    static Kelvo::Trezmo::UI::GUIShop* Build(
        engine::Transform* canvas, std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> coins,
        std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> characters);
};

} // namespace content
