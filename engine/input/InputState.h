// InputState: the touches, pointer, keys and text of the current frame, built from raw events.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The input of one frame. BeginFrame ages the previous frame (lifted fingers go, the rest turn stationary,
/// key and button edges clear); Apply folds events in, in order. The first finger down (finger id 0) also
/// drives mouse button 0 and the mouse position, and the left mouse button is a finger, so desktop and touch
/// code read the same. An event that would hide a change already made this frame (lifting a finger that went
/// down this frame, pressing a key released this frame) is refused, and the caller keeps it for the next frame.
class InputState {
public:
    /// Starts a new frame.
    void BeginFrame();
    /// Folds one event into this frame; false when it must wait for the next frame (see the class comment).
    bool Apply(const InputEvent& event);

    /// The fingers on the screen this frame, in the order they went down.
    const std::vector<Touch>& touches() const { return m_touches; }
    /// Whether the mouse button (0 left, 1 right, 2 middle) is held.
    bool mouseButton(int button) const { return Valid(button) && m_mouseHeld[static_cast<size_t>(button)]; }
    /// Whether it went down this frame.
    bool mouseButtonDown(int button) const { return Valid(button) && m_mouseDown[static_cast<size_t>(button)]; }
    /// Whether it went up this frame.
    bool mouseButtonUp(int button) const { return Valid(button) && m_mouseUp[static_cast<size_t>(button)]; }
    /// The pointer, in logical screen pixels.
    glm::vec2 mousePosition() const { return m_mousePosition; }
    /// Whether the key is held.
    bool key(Key k) const { return m_keyHeld[Index(k)]; }
    /// Whether it went down this frame.
    bool keyDown(Key k) const { return m_keyDown[Index(k)]; }
    /// Whether it went up this frame.
    bool keyUp(Key k) const { return m_keyUp[Index(k)]; }
    /// UTF-8 text typed this frame.
    const std::string& text() const { return m_text; }
    /// True once the window was closed or Escape pressed (while Input::escapeQuits()); stays true.
    bool quitRequested() const { return m_quit; }
    /// Forgets everything, the quit request included.
    void Reset();

private:
    struct Pointer {
        PointerSource source;
        std::int64_t id;
        int fingerId;
        bool beganThisFrame;
    };
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static bool Valid(int button) { return button >= 0 && button < 3; }
    static size_t Index(Key k) { return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0; }

    Touch* FindTouch(PointerSource source, std::int64_t id, Pointer** pointer);
    bool EndedThisFrame(PointerSource source, std::int64_t id) const;
    int FreeFingerId() const;
    void SetMouseButton(int button, bool down);
    bool PointerDown(const InputEvent& e);
    bool PointerMove(const InputEvent& e);
    bool PointerUp(const InputEvent& e, TouchPhase endPhase);
    bool KeyChange(Key k, bool down);

    std::vector<Touch> m_touches;
    std::vector<Pointer> m_pointers; // parallel to m_touches
    std::vector<Pointer> m_endedThisFrame;
    std::array<bool, 3> m_mouseHeld{};
    std::array<bool, 3> m_mouseDown{};
    std::array<bool, 3> m_mouseUp{};
    glm::vec2 m_mousePosition{0.0f};
    std::array<bool, kKeys> m_keyHeld{};
    std::array<bool, kKeys> m_keyDown{};
    std::array<bool, kKeys> m_keyUp{};
    std::string m_text;
    bool m_quit = false;
};

} // namespace engine
