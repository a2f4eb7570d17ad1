// KeySwipe: the frames of one arrow-key swipe.
#include "engine/input/KeySwipe.h"

namespace engine {

// Plays queued directions as pointer events, one event for each call of Step while there is work.
// m_frame holds the state: -1 is idle, 0 sends the down, 1 to kMoveFrames send the moves, and the
// next sends the up and goes back to -1. Each swipe takes a new pointer number.
void KeySwipe::Queue(SwipeDirection direction) { m_queue.push_back(direction); }

void KeySwipe::Clear() {
    m_queue.clear();
    m_frame = -1;
}

void KeySwipe::Step(glm::vec2 screenSize, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    if (m_frame < 0) {
        if (m_queue.empty()) return;
        m_current = m_queue.front();
        m_queue.pop_front();
        m_start = screenSize * 0.5f;
        m_frame = 0;
        ++m_pointer;
    }
    const float step = SwipeGesture::kDistance / SwipeGesture::kMoveFrames;
    const int moved = m_frame < SwipeGesture::kMoveFrames ? m_frame : SwipeGesture::kMoveFrames;
    // With 120 pixels over 4 frames the step is 30, so a right swipe moves to 30, 60, 90 and 120
    // from its start.
    const glm::vec2 at = m_start + SwipeVector(m_current) * (step * static_cast<float>(moved));
    if (m_frame == 0) {
        out.push_back(InputEvent::Pointer(T::PointerDown, PointerSource::KeySwipe, m_pointer, at));
    } else if (m_frame <= SwipeGesture::kMoveFrames) {
        out.push_back(InputEvent::Pointer(T::PointerMove, PointerSource::KeySwipe, m_pointer, at));
    } else {
        out.push_back(InputEvent::Pointer(T::PointerUp, PointerSource::KeySwipe, m_pointer, at));
        m_frame = -1;
        return;
    }
    ++m_frame;
}

} // namespace engine
