// TweenedScreen: the elements' pop and the fade out.
#include "screens/TweenedScreen.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace ScreenMgr {

// The entrance scales the child elements in one sequence and the exit fades the canvas group; both
// use the same id, so starting either kills the other. Each path ends in OnAnimationInEnd or
// OnAnimationOutEnd, even with nothing to animate.
std::string TweenedScreen::TweenId() const { return "ScreenMgr.TweenedScreen." + std::to_string(ID); }

void TweenedScreen::OnAnimationIn() {
    engine::TweenManager::Get().Kill(TweenId());
    // An earlier exit leaves alpha at 0, which would hide the pop.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(1.0f);
    engine::Sequence pop = engine::TweenManager::Get().NewSequence();
    int elements = 0;
    for (engine::RectTransform* rt : gameObject().GetComponentsInChildren<engine::RectTransform>(false)) {
        // The search also returns the screen's own transform, which must keep its scale.
        if (rt == &transform()) continue;
        rt->SetLocalScale(glm::vec3(0.0f));
        engine::Tween grow = engine::TweenScale(*rt, 1.0f, kInSeconds).SetEase(engine::Ease::OutBack);
        // The first tween opens the sequence and the rest run beside it, so ten elements still
        // take 0.35 s, not 3.5 s.
        if (elements++ == 0)
            pop.Append(grow);
        else
            pop.Join(grow);
    }
    if (elements == 0) {
        pop.Kill();
        OnAnimationInEnd();
        return;
    }
    pop.SetId(TweenId()).OnComplete([self = engine::Ref<TweenedScreen>(this)] {
        if (self) self->OnAnimationInEnd();
    });
}

void TweenedScreen::OnAnimationOut() {
    engine::TweenManager::Get().Kill(TweenId());
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        OnAnimationOutEnd();
        return;
    }
    engine::TweenFade(*group, 0.0f, kOutSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(TweenId())
        .OnComplete([self = engine::Ref<TweenedScreen>(this)] {
            if (self) self->OnAnimationOutEnd();
        });
}

} // namespace ScreenMgr
