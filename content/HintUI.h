// HintUI: adds the hint button (under the shop button) and its dead-end offer to the puzzle's screen canvas.
#pragma once

namespace engine {
class Transform;
}
namespace Kelvo::Trezmo::UI {
class GameDisplay;
class GUIHint;
} // namespace Kelvo::Trezmo::UI

namespace content {

/// The "GamePlay" scene's hint: a button with its price below the HUD's shop button, and the offer shown when
/// no line can win any more (a message, a restart of the variant and a close button).
class HintUI {
public:
    /// Names of the buttons (also what `click NAME` presses in scenarios).
    static constexpr const char* HINT_BUTTON = "HintButton";
    static constexpr const char* DEAD_END_RESTART = "DeadEndRestartButton";
    static constexpr const char* DEAD_END_CLOSE = "DeadEndCloseButton";
    /// Name of the offer's object, active while it shows.
    static constexpr const char* DEAD_END_POPUP = "DeadEndPopup";

    /// Builds both under the canvas, after ShopSettingsUI::Build: the button goes beneath the display's shop
    /// and settings popups, the offer above the HUD's buttons, so none of them can be pressed through it.
    static Kelvo::Trezmo::UI::GUIHint* Build(engine::Transform* canvas, Kelvo::Trezmo::UI::GameDisplay* display);
};

} // namespace content
