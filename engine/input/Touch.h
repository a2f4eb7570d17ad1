// Touch: one finger on the screen as the input module reports it for a frame.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. Positions are logical screen pixels, origin at the bottom-left, y up.
struct Touch {
    int fingerId = 0;                 ///< stable for the touch's life; the first finger down is 0
    glm::vec2 position{0.0f};         ///< where the finger is this frame
    glm::vec2 deltaPosition{0.0f};    ///< how far it moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

/// The phase's name ("Began", "Moved", ...).
const char* TouchPhaseName(TouchPhase phase);

} // namespace engine
