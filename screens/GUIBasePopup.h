// GUIBasePopup: a modal popup whose panel slides in and out over a fading backdrop.
#pragma once

#include "screens/BaseScreen.h"
#include "screens/PopupAnimationConfigures.h"

#include "core/Field.h"
#include "core/RefField.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace ScreenMgr {

/// A screen for modal popups. Its content panel slides from the configured start position to its rest
/// position and back, while the image on the popup's own object (the dimming backdrop) fades in and out.
/// The target frame rate is 60 while it animates, 30 once it has entered, and after an exit 30 in the scene
/// "Home" and 60 elsewhere. Without an image on its own object there is no backdrop and no fade. When
/// destroyed it releases its fields like the puzzle's components do.
class GUIBasePopup : public BaseScreen {
public:
    /// Scene data: the panel that slides.
    Kelvo::RefField<engine::RectTransform> popupContent;
    /// Asset data: the motion, shared with other popups.
    Kelvo::Field<std::shared_ptr<const PopupAnimationConfigures>> configures;

    /// The popup's own rect transform (looked up on first use).
    engine::RectTransform* VRectTransform();
    /// The popup's own transform (looked up on first use).
    engine::Transform* VTransform();
    /// The backdrop, or nullptr when the popup has none (looked up at the first animation).
    engine::Image* backgroundShadow() const { return m_backgroundShadow.get(); }
    /// The backdrop's alpha as authored, read when it was first looked up.
    float normalShadowAlpha() const { return m_normalShadowAlpha; }

    /// Releases the fields.
    void OnDestroy() override;

protected:
    /// Slides the panel in from the start position and fades the backdrop in from transparent.
    void OnAnimationIn() override;
    /// Opens the input gate and lowers the frame rate to 30.
    void OnAnimationInEnd() override;
    /// Slides the panel back out and fades the backdrop away.
    void OnAnimationOut() override;
    /// Sets the resting frame rate for the scene, then ends the exit.
    void OnAnimationOutEnd() override;

private:
    const PopupAnimationConfigures& Motion();
    void FindBackdrop(bool rememberAlpha);

    Kelvo::RefField<engine::RectTransform> m_rectTransform;
    Kelvo::RefField<engine::Transform> m_transform;
    Kelvo::RefField<engine::Image> m_backgroundShadow;
    float m_normalShadowAlpha = 0.0f;
};

} // namespace ScreenMgr
