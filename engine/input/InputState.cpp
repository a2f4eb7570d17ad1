// InputState: folding raw events into the touches, pointer, keys and text of one frame.
#include "engine/input/InputState.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {
// Folds raw events into one frame's state, with BeginFrame called before the frame's Apply calls.
// Pointer events become touches, and the touch with finger id 0 is mirrored into mouse button 0
// and the pointer position. Keys and buttons keep a held flag plus down and up edges that last one
// frame. Apply returns false for an event that must wait, and the caller must then offer it again
// after the next BeginFrame.
bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
} // namespace

void InputState::BeginFrame() {
    // Walks backwards so that erasing an entry does not shift those still to be visited. Both
    // vectors lose the same index, which keeps them parallel.
    for (size_t i = m_touches.size(); i-- > 0;) {
        if (IsOver(m_touches[i].phase)) {
            m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(i));
            m_pointers.erase(m_pointers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_touches[i].phase = TouchPhase::Stationary;
        m_touches[i].deltaPosition = glm::vec2(0.0f);
        m_pointers[i].beganThisFrame = false;
    }
    m_endedThisFrame.clear();
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_keyDown.fill(false);
    m_keyUp.fill(false);
    m_text.clear();
}

void InputState::Reset() {
    *this = InputState();
}

bool InputState::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::PointerDown: return PointerDown(e);
    case T::PointerMove: return PointerMove(e);
    case T::PointerUp: return PointerUp(e, TouchPhase::Ended);
    case T::PointerCancel: return PointerUp(e, TouchPhase::Canceled);
    case T::MouseButtonDown:
    case T::MouseButtonUp: {
        const bool down = e.type == T::MouseButtonDown;
        if (!Valid(e.button)) return true;
        const size_t b = static_cast<size_t>(e.button);
        // Allows one edge per button and frame: a press and release arriving together show as down
        // this frame and up in the next.
        if (down ? m_mouseUp[b] : m_mouseDown[b]) return false;
        SetMouseButton(e.button, down);
        return true;
    }
    case T::KeyDown: return KeyChange(e.key, true);
    case T::KeyUp: return KeyChange(e.key, false);
    case T::Text: m_text += e.text; return true;
    case T::Quit: m_quit = true; return true;
    }
    return true;
}

// Finished touches are skipped though they stay listed until BeginFrame, so a late move or second
// lift cannot alter them.
Touch* InputState::FindTouch(PointerSource source, std::int64_t id, Pointer** pointer) {
    for (size_t i = 0; i < m_touches.size(); ++i)
        if (m_pointers[i].source == source && m_pointers[i].id == id && !IsOver(m_touches[i].phase)) {
            if (pointer) *pointer = &m_pointers[i];
            return &m_touches[i];
        }
    return nullptr;
}

bool InputState::EndedThisFrame(PointerSource source, std::int64_t id) const {
    return std::any_of(m_endedThisFrame.begin(), m_endedThisFrame.end(),
                       [&](const Pointer& p) { return p.source == source && p.id == id; });
}

// Picks the lowest id not in the list, where ended touches still hold theirs. With fingers 0 and 1
// down and 0 lifted, a finger landing next frame gets 0 and drives the mouse again.
int InputState::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(m_touches.begin(), m_touches.end(), [id](const Touch& t) { return t.fingerId == id; }))
            return id;
}

void InputState::SetMouseButton(int button, bool down) {
    const size_t b = static_cast<size_t>(button);
    // Returning on an unchanged state means an edge is recorded only for a real transition. The
    // button must already be in range, as it is not checked here.
    if (m_mouseHeld[b] == down) return;
    m_mouseHeld[b] = down;
    (down ? m_mouseDown : m_mouseUp)[b] = true;
}

bool InputState::PointerDown(const InputEvent& e) {
    // A second down for a pointer already on screen counts as a move, so no duplicate touch
    // appears.
    if (FindTouch(e.source, e.pointer, nullptr)) return PointerMove(e);
    // A finger lifted and put down again within one frame: the lift is seen first, the new touch next frame.
    if (EndedThisFrame(e.source, e.pointer)) return false;
    Touch t;
    t.fingerId = FreeFingerId();
    t.position = e.position;
    t.phase = TouchPhase::Began;
    m_touches.push_back(t);
    m_pointers.push_back({e.source, e.pointer, t.fingerId, true});
    if (t.fingerId == 0) {
        m_mousePosition = e.position;
        SetMouseButton(0, true);
    }
    return true;
}

bool InputState::PointerMove(const InputEvent& e) {
    Touch* t = FindTouch(e.source, e.pointer, nullptr);
    if (!t) {
        if (e.source == PointerSource::Mouse) m_mousePosition = e.position; // hovering, no button held
        return true;
    }
    const glm::vec2 step = e.position - t->position;
    if (step == glm::vec2(0.0f)) return true;
    // Steps add up within a frame: moves from x 10 to 15 to 30 leave a delta of 20, not 15.
    t->deltaPosition += step;
    t->position = e.position;
    // Began outranks Moved, so a finger that lands and moves in one frame still reports its start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    if (t->fingerId == 0) m_mousePosition = e.position;
    return true;
}

bool InputState::PointerUp(const InputEvent& e, TouchPhase endPhase) {
    Pointer* p = nullptr;
    Touch* t = FindTouch(e.source, e.pointer, &p);
    if (!t) return true;
    // A touch that began this frame shows its Began phase for one whole frame before it ends.
    if (p->beganThisFrame) return false;
    const glm::vec2 step = e.position - t->position;
    t->deltaPosition += step;
    t->position = e.position;
    t->phase = endPhase;
    // The touch itself stays listed with its end phase for this frame; this copy lets PointerDown
    // hold back a new touch by the same pointer.
    m_endedThisFrame.push_back(*p);
    if (t->fingerId == 0) {
        m_mousePosition = e.position;
        SetMouseButton(0, false);
    }
    return true;
}

bool InputState::KeyChange(Key k, bool down) {
    const size_t i = Index(k);
    // Index 0 also stands for out-of-range keys, so those events are accepted and dropped.
    if (i == 0) return true;
    if (m_keyHeld[i] == down) return true; // auto-repeat, or a release never pressed
    // Comes after the held check, so a repeat is consumed rather than carried over.
    if (down ? m_keyUp[i] : m_keyDown[i]) return false;
    m_keyHeld[i] = down;
    (down ? m_keyDown : m_keyUp)[i] = true;
    if (down && k == Key::Escape && Input::escapeQuits()) m_quit = true;
    return true;
}

} // namespace engine
