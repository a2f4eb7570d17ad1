// InputSystem: the subsystem that reads each frame's input, from SDL in a window run or from injected events.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/KeySwipe.h"
#include "engine/loop/Subsystem.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// Reads input in the frame's first phase. Events come from SDL when reading SDL is on (window runs) and from
/// Inject (tests, scripts); both go through the same path, in arrival order. Arrow keys queue short swipes
/// (see KeySwipe). Events that must wait for the next frame (a finger lifted in the frame it went down) are
/// kept, in order, and delivered first next frame. Input (engine/input/Input.h) reads the current instance.
class InputSystem : public Subsystem {
public:
    InputSystem();
    ~InputSystem() override;

    /// The input system of the running world, or nullptr when there is none.
    static InputSystem* Current();
    /// The running world's input system, created when missing; nullptr when no world runs.
    static InputSystem* Ensure();

    /// Input is read before anything else in the frame.
    int order() const override { return -1000; }
    /// Ages the previous frame and folds in this frame's events.
    void ReadInput() override;

    /// Whether SDL's event queue is read (on for window runs; SDL video must be initialised).
    void SetReadsSdl(bool on) { m_readsSdl = on; }
    /// The logical screen size in pixels (1080 x 1920 unless set).
    void SetScreenSize(glm::vec2 size) { m_screenSize = size; }
    /// See SetScreenSize.
    glm::vec2 screenSize() const { return m_screenSize; }
    /// Whether arrow-key presses queue swipes (on unless a game that steers with the arrows turns it off).
    void SetArrowKeysSwipe(bool on) { m_arrowKeysSwipe = on; }
    /// See SetArrowKeysSwipe.
    bool arrowKeysSwipe() const { return m_arrowKeysSwipe; }
    /// Queues an event for the next ReadInput.
    void Inject(const InputEvent& event) { m_injected.push_back(event); }
    /// This frame's input.
    const InputState& state() const { return m_state; }
    /// True while an arrow-key swipe runs or waits, or events wait for a later frame.
    bool busy() const { return m_keySwipe.busy() || !m_carried.empty() || !m_injected.empty(); }
    /// Forgets all input and everything queued.
    void Reset();

private:
    InputState m_state;
    KeySwipe m_keySwipe;
    std::vector<InputEvent> m_injected;
    std::vector<InputEvent> m_carried;
    glm::vec2 m_screenSize{1080.0f, 1920.0f};
    bool m_readsSdl = false;
    bool m_arrowKeysSwipe = true;
};

} // namespace engine
