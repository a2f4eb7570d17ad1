// SimpleTweenScreen: the canvas group fades.
#include "screens/SimpleTweenScreen.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace ScreenMgr {

// Each fade is one tween on the canvas group's alpha, under an id made from the screen's ID.
// Starting a fade kills the one still running, so a screen closed halfway in turns back from the
// alpha it had reached. The end is reported by OnAnimationInEnd or OnAnimationOutEnd, as
// `entering` says, and directly when there is no group.
std::string SimpleTweenScreen::TweenId() const { return "ScreenMgr.SimpleTweenScreen." + std::to_string(ID); }

void SimpleTweenScreen::OnAnimationIn() { Fade(1.0f, true); }

void SimpleTweenScreen::OnAnimationOut() { Fade(0.0f, false); }

void SimpleTweenScreen::Fade(float alpha, bool entering) {
    engine::TweenManager::Get().Kill(TweenId());
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        if (entering)
            OnAnimationInEnd();
        else
            OnAnimationOutEnd();
        return;
    }
    engine::TweenFade(*group, alpha, kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(TweenId())
        .OnComplete([self = engine::Ref<SimpleTweenScreen>(this), entering] {
            // The tween can outlast the screen, so the callback holds a Ref and checks it.
            if (!self) return;
            if (entering)
                self->OnAnimationInEnd();
            else
                self->OnAnimationOutEnd();
        });
}

} // namespace ScreenMgr
