// GUISettings: the puzzle's settings popup: sound and music switches, the terms page and the rating link.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvo::Trezmo::UI {

/// Drops in from above the screen over a dimmed game. The switches belong to the sound manager; the popup
/// shows each as a tick (on) or a cross (off), read back after every change.
class GUISettings : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Anchored y of the panel above the screen, where it rests while hidden.
    static constexpr float HIDDEN_Y = 1500.0f;
    /// The anchored y the panel waits at while hidden: HIDDEN_Y, or higher where the canvas is taller than the
    /// design, so the panel never covers the HUD or takes its taps.
    float hiddenY() const;
    /// Alpha of the backdrop while the popup is open.
    static constexpr float SHADOW_ALPHA = 0.7f;
    /// Id of the panel's tween.
    static constexpr const char* PANEL_TWEEN_ID = "gui_settings_panel";
    /// Id of the backdrop's tween.
    static constexpr const char* SHADOW_TWEEN_ID = "gui_settings_shadow";
    /// Setting holding the terms-and-conditions address.
    static constexpr const char* TERMS_URL_SETTING = "terms.url";
    /// Start of the store page link, followed by the package identifier.
    static constexpr const char* RATING_URL_PREFIX = "market://details?id=";

    /// The popup panel (scene data).
    Kelvo::RefField<engine::RectTransform> m_ContainerRectTrans;
    /// Backdrop dimming the game (scene data).
    Kelvo::RefField<engine::Image> m_ShadowImage;
    /// Icon of the sound-effects switch (scene data).
    Kelvo::RefField<engine::Image> m_SoundImage;
    /// Icon of the music switch (scene data).
    Kelvo::RefField<engine::Image> m_MusicImage;
    /// Icon of a switch that is off (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_XSprite;
    /// Icon of a switch that is on (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_TickSprite;
    /// The picture beside the sound switch: a speaker with waves while on, struck through while off (scene data,
    /// optional).
    Kelvo::RefField<engine::Image> m_SoundFaceImage;
    /// The picture beside the music switch (scene data, optional).
    Kelvo::RefField<engine::Image> m_MusicFaceImage;
    /// The sound picture while effects are on (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_SoundOnFace;
    /// The sound picture while effects are off (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_SoundOffFace;
    /// The music picture while music is on (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_MusicOnFace;
    /// The music picture while music is off (scene data).
    Kelvo::Field<std::shared_ptr<engine::Sprite>> m_MusicOffFace;
    /// What the home button does after its click sound (scene data: content loads the "Home" scene).
    Kelvo::Field<std::function<void()>> m_OpenHome;

    /// Level start: backdrop off and transparent, panel at (0, 1500), both icons from the switches.
    void Configure();
    /// Backdrop in (0.7 in 0.3 s), panel down to y 0 (0.5 s, out-back).
    void Show();
    /// The close button: click sound, backdrop out, panel up (0.5 s, in-back); then the backdrop goes off
    /// and the character takes input again.
    void Close();
    /// The sound switch: click sound first, then the switch, then its icon.
    void SwitchSound();
    /// The music switch: click sound, the switch, its icon.
    void SwitchMusic();
    /// The terms button: click sound, then the terms page in the browser.
    void OpenPolicy();
    /// The rating button: click sound, then the app's store page.
    void OpenRating();
    /// The home button: click sound, then back to the game's front door (once; nothing without a handler).
    void OpenHome();

    /// True from Show until a Close starts.
    bool isOpen() const { return m_IsOpen; }
    /// The terms page address (the setting "terms.url").
    static std::string TermsUrl();
    /// "market://details?id=" followed by the application's package identifier.
    static std::string RatingUrl();

private:
    void RefreshIcons();

    bool m_IsOpen = false;
    bool m_HomeAsked = false;
};

} // namespace Kelvo::Trezmo::UI
