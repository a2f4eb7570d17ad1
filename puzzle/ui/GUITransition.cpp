// GUITransition: fades of the full-screen black image.
#include "puzzle/ui/GUITransition.h"

#include "engine/object/Ref.h"
#include "engine/tween/TweenShortcuts.h"

namespace Kelvo::Trezmo::UI {

void GUITransition::Configure() {
    if (!m_TransitionImage) return;
    m_TransitionImage->SetColor(engine::Color::Black());
    m_TransitionImage->SetRaycastTarget(true);
}

void GUITransition::Show(std::function<void()> onComplete) { FadeTo(1.0f, std::move(onComplete)); }

void GUITransition::Hide(std::function<void()> onComplete) { FadeTo(0.0f, std::move(onComplete)); }

void GUITransition::FadeTo(float alpha, std::function<void()> onComplete) {
    if (!m_TransitionImage) {
        if (onComplete) onComplete();
        return;
    }
    engine::TweenManager::Get().Kill(FADE_TWEEN_ID);
    // While any black shows, presses stop at the fade: buttons under it cannot be seen.
    m_TransitionImage->SetRaycastTarget(true);
    engine::Ref<engine::Image> image(m_TransitionImage.get());
    engine::TweenFade(*m_TransitionImage, alpha, FADE_DURATION)
        .SetId(FADE_TWEEN_ID)
        .OnComplete([image, alpha, onComplete = std::move(onComplete)] {
            if (image && alpha <= 0.0f) image->SetRaycastTarget(false);
            if (onComplete) onComplete();
        });
}

} // namespace Kelvo::Trezmo::UI
