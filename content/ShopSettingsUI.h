// ShopSettingsUI: adds the shop, the settings popup and their two HUD buttons to the puzzle's screen canvas.
#pragma once

#include <memory>

namespace engine {
class Transform;
}
namespace Kelvo::Trezmo::Player {
class PlayerThemeConfigures;
}
namespace Kelvo::Trezmo::UI {
class GameDisplay;
}

namespace content {

/// The "GamePlay" scene's shop and settings: both popups, a shop button and a settings button in the HUD's
/// top corners (each opening its popup through the display), all drawn under the display's full-screen fade.
class ShopSettingsUI {
public:
    /// Names of the HUD buttons (also what `click NAME` presses in scenarios).
    static constexpr const char* SHOP_BUTTON = "ShopButton";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";

    /// Builds everything under the canvas and hands the popups to the display (its m_Shop and m_Settings).
    /// The shop sells the shipped coin packs and the given characters (the game manager's when empty).
    static void Build(engine::Transform* canvas, Kelvo::Trezmo::UI::GameDisplay* display,
                      std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> characters = nullptr);
};

} // namespace content
