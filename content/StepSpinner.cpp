// StepSpinner: the step turn of a waiting ring.
#include "content/StepSpinner.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace content {

void StepSpinner::Update() {
    if (stepSeconds <= 0.0f) return;
    m_elapsed = std::fmod(m_elapsed + engine::Time::unscaledDeltaTime(), 360.0f / stepDegrees * stepSeconds);
    transform().SetLocalRotation(-stepDegrees * std::floor(m_elapsed / stepSeconds));
}

} // namespace content
