// InputSystem: gathering SDL, injected and arrow-key events into the frame's input state.
#include "engine/input/InputSystem.h"

#include "engine/input/detail/SdlInputReader.h"
#include "engine/loop/World.h"

namespace engine {
namespace {
// Collects each frame's events and folds them into an InputState. ReadInput ages the state, then
// applies carried events, SDL events and injected ones in that order, and finally the arrow-key
// swipe. Whatever the state refuses goes into the carried list for the next frame.
InputSystem* g_current = nullptr;

std::optional<SwipeDirection> ArrowSwipe(Key k) {
    switch (k) {
    case Key::Left: return SwipeDirection::Left;
    case Key::Right: return SwipeDirection::Right;
    case Key::Up: return SwipeDirection::Up;
    case Key::Down: return SwipeDirection::Down;
    default: return std::nullopt;
    }
}
} // namespace

InputSystem::InputSystem() { g_current = this; }

InputSystem::~InputSystem() {
    // A newer instance may have taken over the pointer, and it must stay current.
    if (g_current == this) g_current = nullptr;
}

InputSystem* InputSystem::Current() { return g_current; }

InputSystem* InputSystem::Ensure() {
    if (!World::Exists()) return nullptr;
    return &World::Get().GetSubsystem<InputSystem>();
}

void InputSystem::Reset() {
    m_state.Reset();
    m_keySwipe.Clear();
    m_injected.clear();
    m_carried.clear();
}

void InputSystem::ReadInput() {
    m_state.BeginFrame();
    std::vector<InputEvent> events;
    // Swapping empties the carried list before the apply step below refills it.
    events.swap(m_carried);
    if (m_readsSdl) SdlInputReader().Poll(m_screenSize, events);
    events.insert(events.end(), m_injected.begin(), m_injected.end());
    m_injected.clear();

    const auto apply = [this](std::vector<InputEvent>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            // Taken before Apply, because afterwards a repeat of a held arrow would look like a
            // fresh press and queue another swipe.
            const bool held = m_state.key(list[i].key);
            if (!m_state.Apply(list[i])) {
                // Keep the order: this event and everything after it wait for the next frame.
                m_carried.insert(m_carried.end(), list.begin() + static_cast<std::ptrdiff_t>(i), list.end());
                return;
            }
            if (list[i].type == InputEvent::Type::KeyDown)
                if (auto dir = ArrowSwipe(list[i].key); dir && m_arrowKeysSwipe && !held && m_state.key(list[i].key))
                    m_keySwipe.Queue(*dir);
        }
    };
    apply(events);
    std::vector<InputEvent> swipe;
    // Stepped after the gathered events, so a direction queued by this frame's key press is
    // already waiting.
    m_keySwipe.Step(m_screenSize, swipe);
    apply(swipe);
}

} // namespace engine
