// GUIComingSoon: the popup's entrance and exit, and its two buttons.
#include "puzzle/ui/GUIComingSoon.h"

#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/ui/PopupSlide.h"

#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::UI {

// Runs a popup with two exits, each handing Hide the GameManager call to make once the panel is
// gone. PopupSlide moves the panel and shadow both ways under the same two tween ids, with the
// off-screen height worked out anew for each call. Hide raises m_IsHiding and only Show or
// Configure lowers it, so one showing takes at most one exit.
float GUIComingSoon::hiddenY() const { return PopupSlide::HiddenY(m_ContainerRectTrans.get(), HIDDEN_Y); }


void GUIComingSoon::Configure() {
    if (m_ShadowImage) {
        m_ShadowImage->SetEnabled(false);
        m_ShadowImage->SetColor(engine::Color::Clear());
    }
    if (m_ContainerRectTrans) m_ContainerRectTrans->SetAnchoredPosition({0.0f, hiddenY()});
    m_IsHiding = false;
}

void GUIComingSoon::Show() {
    m_IsHiding = false;
    PopupSlide::In(m_ShadowImage.get(), m_ContainerRectTrans.get(), {SHADOW_TWEEN_ID, PANEL_TWEEN_ID}, SHADOW_ALPHA,
                   hiddenY());
}

void GUIComingSoon::Hide(std::function<void()> onHided) {
    // Both buttons lead to a reload; a second press while the panel leaves would start a second one.
    if (m_IsHiding) return;
    m_IsHiding = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    PopupSlide::Out(m_ShadowImage.get(), m_ContainerRectTrans.get(), {SHADOW_TWEEN_ID, PANEL_TWEEN_ID}, hiddenY(),
                    [self = engine::Ref<GUIComingSoon>(this), onHided = std::move(onHided)] {
                        // If the popup is gone by the time the slide ends, the chosen action is
                        // dropped with it.
                        if (!self) return;
                        if (onHided) onHided();
                    });
}

void GUIComingSoon::PlayLastLevel() {
    // The manager is looked up when the exit ends, not at the press, so no pointer is held during
    // the slide.
    Hide([] {
        if (GameManager* manager = GameManager::Instance()) manager->PlayLastLevel();
    });
}

void GUIComingSoon::PlayFromStart() {
    Hide([] {
        if (GameManager* manager = GameManager::Instance()) manager->PlayFromStart();
    });
}

} // namespace Kelvo::Trezmo::UI
