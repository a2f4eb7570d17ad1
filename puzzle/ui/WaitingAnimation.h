// WaitingAnimation: a "waiting" label whose dots cycle from two to four while it is enabled.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/RefField.h"

#include "engine/time/Routine.h"

namespace engine {
class Text;
}

namespace Kelvo::Trezmo::UI {

/// Shows "waiting..", "waiting...", "waiting...." in turn, 0.7 s of real time each, for as long as it is
/// enabled; enabling it again starts over from two dots.
class WaitingAnimation : public BaseBehaviour {
public:
    /// Scene data: the label.
    RefField<engine::Text> waitingTxt;

    /// Starts the dots.
    void OnEnable() override;
    /// Stops the dots.
    void OnDisable() override;

private:
    engine::Routine Animate();

    Field<engine::RoutineHandle> m_routine;
};

} // namespace Kelvo::Trezmo::UI
