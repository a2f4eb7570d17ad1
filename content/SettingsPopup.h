// SettingsPopup: the settings popup's scene data: panel, the two switches with their icons, the two links.
#pragma once

namespace engine {
class Transform;
}
namespace Kelvo::Trezmo::UI {
class GUISettings;
}

namespace content {

/// Builds the settings popup on a screen canvas: a dimming backdrop and a panel above the screen.
class SettingsPopup {
public:
    /// Names of the popup's objects (also what `click NAME` presses in scenarios).
    static constexpr const char* ROOT = "SettingsScreen";
    static constexpr const char* CLOSE_BUTTON = "SettingsCloseButton";
    static constexpr const char* SOUND_BUTTON = "SoundSwitchButton";
    static constexpr const char* MUSIC_BUTTON = "MusicSwitchButton";
    static constexpr const char* TERMS_BUTTON = "TermsButton";
    static constexpr const char* RATE_BUTTON = "RateButton";
    static constexpr const char* HOME_BUTTON = "SettingsHomeButton";

    /// Builds the popup under the canvas.
    /// With `homeButton` the popup offers the way back to Home (in a level; Home itself builds it without).
    static Kelvo::Trezmo::UI::GUISettings* Build(engine::Transform* canvas, bool homeButton = true);
};

} // namespace content
