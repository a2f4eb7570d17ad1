// PopupAnimationConfigures: the slide and fade of a sliding popup, shared by every popup that uses it.
#pragma once

#include "engine/tween/AnimationCurve.h"

#include <glm/vec2.hpp>

namespace ScreenMgr {

/// Configuration asset of GUIBasePopup's motion. Popups hold it through a shared pointer to a const, so one
/// asset can drive several popups. An empty curve means the tween's default ease.
class PopupAnimationConfigures {
public:
    /// Anchored position of the content panel before the entrance and after the exit.
    glm::vec2 startPos{0.0f, 1200.0f};
    /// Anchored position of the content panel at rest.
    glm::vec2 endPos{0.0f, 0.0f};
    /// Ease of the entrance slide.
    engine::AnimationCurve animInEase;
    /// Ease of the exit slide.
    engine::AnimationCurve animOutEase;
    /// Seconds of the entrance slide and of both backdrop fades.
    float animInTime = 0.7f;
    /// Seconds of the exit slide.
    float animOutTime = 0.25f;
};

} // namespace ScreenMgr
