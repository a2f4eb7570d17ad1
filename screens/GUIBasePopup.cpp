// GUIBasePopup: the slides, the backdrop fades and the frame rates around them.
#include "screens/GUIBasePopup.h"

#include "core/ReleasableField.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenMgr {
namespace {

// Slides the content panel and fades the image on the popup's own object from within BaseScreen's
// animation hooks. The slide drives the lifecycle: its completion calls the matching end hook,
// while the fade runs beside it and reports nothing. Each hook kills the earlier tweens of its
// target first, so an entrance and an exit can interrupt each other. Positions, times and curves
// come from Motion.
constexpr int kAnimatingFrameRate = 60;
constexpr int kRestingFrameRate = 30;

// The tween's own ease stays when the asset has no curve.
engine::Tween& Eased(engine::Tween& tween, const engine::AnimationCurve& curve) {
    if (!curve.empty()) tween.SetEase(curve);
    return tween;
}

} // namespace

engine::RectTransform* GUIBasePopup::VRectTransform() {
    if (!m_rectTransform) m_rectTransform = GetComponent<engine::RectTransform>();
    return m_rectTransform.get();
}

engine::Transform* GUIBasePopup::VTransform() {
    if (!m_transform) m_transform = &transform();
    return m_transform.get();
}

const PopupAnimationConfigures& GUIBasePopup::Motion() {
    // Static, so the reference returned below stays valid after the call.
    static const PopupAnimationConfigures kDefaults;
    if (!configures.get()) {
        engine::Log::Warningf("GUIBasePopup '{}': no animation asset, using the default motion", gameObject().name);
        return kDefaults;
    }
    return *configures.get();
}

void GUIBasePopup::FindBackdrop(bool rememberAlpha) {
    if (m_backgroundShadow) return;
    m_backgroundShadow = GetComponent<engine::Image>();
    // The alpha is read only by the lookup that finds the image, before OnAnimationIn sets it to
    // zero; reading it at a later entrance could pick up a half-faded value as the target.
    if (rememberAlpha && m_backgroundShadow) m_normalShadowAlpha = m_backgroundShadow->color().a;
}

void GUIBasePopup::OnAnimationIn() {
    engine::Application::SetTargetFrameRate(kAnimatingFrameRate);
    const PopupAnimationConfigures& motion = Motion();
    if (engine::RectTransform* content = popupContent.get()) {
        engine::TweenManager::Get().Kill(*content);
        content->SetAnchoredPosition(motion.startPos);
        engine::Tween slide = engine::TweenAnchoredPosition(*content, motion.endPos, motion.animInTime, false);
        // The popup may be destroyed while the slide runs, so the callback holds a reference it
        // can test instead of a bare pointer.
        Eased(slide, motion.animInEase).OnComplete([self = engine::Ref<GUIBasePopup>(this)] {
            if (self) self->OnAnimationInEnd();
        });
    } else {
        engine::Log::Warningf("GUIBasePopup '{}': no content panel to slide", gameObject().name);
        OnAnimationInEnd();
    }
    FindBackdrop(true);
    if (engine::Image* backdrop = m_backgroundShadow.get()) {
        engine::TweenManager::Get().Kill(*backdrop);
        engine::Color c = backdrop->color();
        c.a = 0.0f;
        backdrop->SetColor(c);
        engine::TweenFade(*backdrop, m_normalShadowAlpha, motion.animInTime);
    }
}

void GUIBasePopup::OnAnimationInEnd() {
    BaseScreen::OnAnimationInEnd();
    engine::Application::SetTargetFrameRate(kRestingFrameRate);
}

void GUIBasePopup::OnAnimationOut() {
    engine::Application::SetTargetFrameRate(kAnimatingFrameRate);
    const PopupAnimationConfigures& motion = Motion();
    if (engine::RectTransform* content = popupContent.get()) {
        engine::TweenManager::Get().Kill(*content);
        // No start position is set here, so an exit that interrupts the entrance slides back from
        // wherever the panel has got to.
        engine::Tween slide = engine::TweenAnchoredPosition(*content, motion.startPos, motion.animOutTime, false);
        Eased(slide, motion.animOutEase).OnComplete([self = engine::Ref<GUIBasePopup>(this)] {
            if (self) self->OnAnimationOutEnd();
        });
    } else {
        OnAnimationOutEnd();
    }
    FindBackdrop(false);
    if (engine::Image* backdrop = m_backgroundShadow.get()) {
        engine::TweenManager::Get().Kill(*backdrop);
        // The fade out takes the entrance's time, not the exit slide's.
        engine::TweenFade(*backdrop, 0.0f, motion.animInTime);
    }
}

void GUIBasePopup::OnAnimationOutEnd() {
    const bool home = engine::Application::activeSceneName() == "Home";
    // The rate is set before the base call, which runs onHide and the end-of-exit callback. If one
    // of those shows another popup, its entrance asks for 60, and setting the rate afterwards in
    // "Home" would pull it down to 30.
    engine::Application::SetTargetFrameRate(home ? kRestingFrameRate : kAnimatingFrameRate);
    BaseScreen::OnAnimationOutEnd();
}

void GUIBasePopup::OnDestroy() {
    // Casting to void yields the address of the most derived object, so the range of objectSize()
    // bytes from there also covers fields that subclasses add.
    const void* self = dynamic_cast<const void*>(this);
    if (objectSize() > 0) Kelvo::ReleasableField::ReleaseWithin(self, objectSize());
    BaseScreen::OnDestroy();
}

} // namespace ScreenMgr
