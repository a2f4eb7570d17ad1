// WaitingAnimation: the routine that cycles the dots.
#include "puzzle/ui/WaitingAnimation.h"

#include "engine/ui/Text.h"

#include <array>

namespace Kelvo::Trezmo::UI {
namespace {

// Runs one endless routine between enable and disable, with m_routine holding the handle that
// OnDisable needs to stop it.
constexpr float kStepSeconds = 0.7f;
const std::array<const char*, 3> kFrames = {"waiting..", "waiting...", "waiting...."};

} // namespace

void WaitingAnimation::OnEnable() { m_routine = StartRoutine(Animate()); }

void WaitingAnimation::OnDisable() {
    if (m_routine.get()) StopRoutine(m_routine);
    m_routine = engine::RoutineHandle{};
}

engine::Routine WaitingAnimation::Animate() {
    while (true) {
        for (const char* frame : kFrames) {
            // The label is looked up at each step, so when it is missing the step is skipped and
            // the cycle goes on.
            if (engine::Text* label = waitingTxt.get()) label->SetText(frame);
            co_await engine::WaitRealSeconds{kStepSeconds};
        }
    }
}

} // namespace Kelvo::Trezmo::UI
