// GUITransition: fades of the full-screen black image.
#include "puzzle/ui/GUITransition.h"

#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::UI {

void GUITransition::Configure() {
    if (m_TransitionImage) m_TransitionImage->SetColor(engine::Color::Black());
}

void GUITransition::Show(std::function<void()> onComplete) { FadeTo(1.0f, std::move(onComplete)); }

void GUITransition::Hide(std::function<void()> onComplete) { FadeTo(0.0f, std::move(onComplete)); }

void GUITransition::FadeTo(float alpha, std::function<void()> onComplete) {
    if (!m_TransitionImage) {
        if (onComplete) onComplete();
        return;
    }
    engine::TweenManager::Get().Kill(FADE_TWEEN_ID);
    engine::TweenFade(*m_TransitionImage, alpha, FADE_DURATION)
        .SetId(FADE_TWEEN_ID)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

} // namespace Kelvo::Trezmo::UI
