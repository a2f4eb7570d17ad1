// KeySwipe: turns arrow-key presses into short swipes through the touch path, for playing on a desktop.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/SwipeDirection.h"

#include <glm/vec2.hpp>

#include <deque>
#include <vector>

namespace engine {

/// Each queued direction becomes one swipe from the centre of the screen: the finger goes down in one frame,
/// moves SwipeGesture::kDistance pixels in SwipeGesture::kMoveFrames even steps, one a frame, and lifts in the
/// frame after. Presses made during a swipe wait their turn, so quick presses are all seen.
class KeySwipe {
public:
    /// Adds a swipe after those already queued.
    void Queue(SwipeDirection direction);
    /// Appends this frame's events of the swipe in progress (starting the next one when idle).
    void Step(glm::vec2 screenSize, std::vector<InputEvent>& out);
    /// True while a swipe runs or waits.
    bool busy() const { return m_frame >= 0 || !m_queue.empty(); }
    /// Drops the swipe in progress and the queue.
    void Clear();

private:
    std::deque<SwipeDirection> m_queue;
    SwipeDirection m_current = SwipeDirection::Right;
    glm::vec2 m_start{0.0f};
    int m_frame = -1; // frame of the swipe in progress, -1 when idle
    std::int64_t m_pointer = 0;
};

} // namespace engine
