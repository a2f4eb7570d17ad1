// GUIComingSoon: the popup shown after the last level, offering the last level again or the first one.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/RefField.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace Kelvo::Trezmo::UI {

/// Drops in from above the screen over a dimmed game; its two buttons leave it again and then replay the
/// last level or start from level 1.
class GUIComingSoon : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Anchored y of the panel above the screen, where it starts and where it leaves to.
    static constexpr float HIDDEN_Y = 1500.0f;
    /// The anchored y the panel waits at while hidden: HIDDEN_Y, or higher where the canvas is taller than the
    /// design, so the panel never covers the HUD or takes its taps.
    float hiddenY() const;
    /// Alpha of the dimming shadow while the popup is up.
    static constexpr float SHADOW_ALPHA = 0.7f;
    /// Id of the panel's tween.
    static constexpr const char* PANEL_TWEEN_ID = "coming_soon_panel";
    /// Id of the shadow's tween.
    static constexpr const char* SHADOW_TWEEN_ID = "coming_soon_shadow";

    /// The popup panel (scene data).
    Kelvo::RefField<engine::RectTransform> m_ContainerRectTrans;
    /// The image dimming the game behind the popup (scene data).
    Kelvo::RefField<engine::Image> m_ShadowImage;

    /// The shadow off and transparent black; the panel at (0, 1500), above the screen.
    void Configure();
    /// The shadow on, fading to 0.7 in 0.3 s; the panel drops from (0, 1500) to y 0 in 0.5 s (out-back).
    void Show();
    /// Click sound; the shadow fades out and the panel rises to y 1500 in 0.5 s (in-back); then the shadow
    /// is turned off and onHided runs. Presses while the popup leaves are ignored.
    void Hide(std::function<void()> onHided);
    /// The "play last level" button: Hide, then GameManager::PlayLastLevel().
    void PlayLastLevel();
    /// The "play from start" button: Hide, then GameManager::PlayFromStart().
    void PlayFromStart();
    /// True from a Hide until the panel has left.
    bool isHiding() const { return m_IsHiding; }

private:
    bool m_IsHiding = false;
};

} // namespace Kelvo::Trezmo::UI
