// StepSpinner: turns a ring of dots a dot at a time, so a waiting indicator shows the game is still working.
#pragma once

#include "engine/object/Behaviour.h"

namespace content {

/// Turns its object clockwise by `stepDegrees` every `stepSeconds` of real time (a waiting indicator keeps
/// moving even while game time stands still).
class StepSpinner : public engine::Behaviour {
public:
    /// Degrees of one step (one dot of a ring of twelve).
    float stepDegrees = 30.0f;
    /// Real seconds between steps.
    float stepSeconds = 1.0f / 12.0f;

    void Update() override;

private:
    float m_elapsed = 0.0f;
};

} // namespace content
