// AnimatorScreen: the entrance and exit routines over the animator.
#include "screens/AnimatorScreen.h"

#include "engine/base/Log.h"

namespace ScreenMgr {

void AnimatorScreen::OnAnimationIn() {
    if (outRoutine.IsRunning()) StopRoutine(outRoutine);
    inRoutine = StartRoutine(PlayInRoutine());
}

void AnimatorScreen::OnAnimationOut() {
    if (inRoutine.IsRunning()) StopRoutine(inRoutine);
    outRoutine = StartRoutine(PlayOutRoutine());
}

engine::Routine AnimatorScreen::PlayInRoutine() {
    co_await PlayState(animationIn);
    OnAnimationInEnd();
}

engine::Routine AnimatorScreen::PlayOutRoutine() {
    co_await PlayState(animationOut);
    OnAnimationOutEnd();
}

engine::Routine AnimatorScreen::PlayState(const std::string& state) {
    engine::Animator* anim = animator.get();
    if (!anim) {
        engine::Log::Warningf("AnimatorScreen '{}': no animator to play '{}'", gameObject().name, state);
        co_return;
    }
    anim->Play(state);
    co_await engine::NextFrame{};
    // The length of the state that is current now, which the animator may have changed in the meantime.
    if (engine::Animator* now = animator.get()) co_await engine::WaitSeconds{now->currentClipLength()};
}

} // namespace ScreenMgr
