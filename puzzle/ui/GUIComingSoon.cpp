// GUIComingSoon: the popup's entrance and exit, and its two buttons.
#include "puzzle/ui/GUIComingSoon.h"

#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"

#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::UI {

namespace {
constexpr float kShadowIn = 0.3f;
constexpr float kPanelMove = 0.5f;
} // namespace

void GUIComingSoon::Configure() {
    if (m_ShadowImage) {
        m_ShadowImage->SetEnabled(false);
        m_ShadowImage->SetColor(engine::Color::Clear());
    }
    if (m_ContainerRectTrans) m_ContainerRectTrans->SetAnchoredPosition({0.0f, HIDDEN_Y});
    m_IsHiding = false;
}

void GUIComingSoon::Show() {
    auto& tweens = engine::TweenManager::Get();
    m_IsHiding = false;
    if (m_ShadowImage) {
        tweens.Kill(SHADOW_TWEEN_ID);
        m_ShadowImage->SetEnabled(true);
        engine::TweenFade(*m_ShadowImage, SHADOW_ALPHA, kShadowIn).SetId(SHADOW_TWEEN_ID);
    }
    if (m_ContainerRectTrans) {
        tweens.Kill(PANEL_TWEEN_ID);
        m_ContainerRectTrans->SetAnchoredPosition({0.0f, HIDDEN_Y});
        engine::TweenAnchoredPositionY(*m_ContainerRectTrans, 0.0f, kPanelMove)
            .SetEase(engine::Ease::OutBack)
            .SetId(PANEL_TWEEN_ID);
    }
}

void GUIComingSoon::Hide(std::function<void()> onHided) {
    // Both buttons lead to a reload; a second press while the panel leaves would start a second one.
    if (m_IsHiding) return;
    m_IsHiding = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    auto& tweens = engine::TweenManager::Get();
    if (m_ShadowImage) {
        tweens.Kill(SHADOW_TWEEN_ID);
        engine::TweenFade(*m_ShadowImage, 0.0f, kPanelMove).SetId(SHADOW_TWEEN_ID);
    }
    auto finish = [self = engine::Ref<GUIComingSoon>(this), onHided = std::move(onHided)] {
        if (!self) return;
        if (engine::Image* shadow = self->m_ShadowImage.get()) {
            shadow->SetColor(engine::Color::Clear());
            shadow->SetEnabled(false);
        }
        if (onHided) onHided();
    };
    if (!m_ContainerRectTrans) {
        finish();
        return;
    }
    tweens.Kill(PANEL_TWEEN_ID);
    engine::TweenAnchoredPositionY(*m_ContainerRectTrans, HIDDEN_Y, kPanelMove)
        .SetEase(engine::Ease::InBack)
        .SetId(PANEL_TWEEN_ID)
        .OnComplete(std::move(finish));
}

void GUIComingSoon::PlayLastLevel() {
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
