// InputEvent: one raw happening (a pointer moved, a key went down, text was typed) before it is folded into a frame.
#pragma once

#include "engine/input/Key.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

/// What kind of pointer produced a pointer event. Each source numbers its own pointers.
enum class PointerSource { Mouse, Finger, Injected, KeySwipe };

/// A raw input event, from SDL or injected by a test. Pointer positions are logical screen pixels
/// (origin bottom-left, y up), already converted from the window.
struct InputEvent {
    enum class Type {
        PointerDown,   ///< a finger or the left mouse button went down
        PointerMove,   ///< it moved (for the mouse also without a button: the pointer only)
        PointerUp,     ///< it was lifted
        PointerCancel, ///< the system took it away
        MouseButtonDown, ///< a mouse button other than the left one went down (`button` 1 right, 2 middle)
        MouseButtonUp,   ///< and up again
        KeyDown,
        KeyUp,
        Text,          ///< UTF-8 text typed
        Quit,          ///< the window's close button
    };

    Type type = Type::PointerMove;
    PointerSource source = PointerSource::Injected;
    std::int64_t pointer = 0; ///< the source's own number for the pointer (SDL finger id, injected finger)
    glm::vec2 position{0.0f};
    int button = 0;
    Key key = Key::Unknown;
    std::string text;

    /// A pointer event.
    static InputEvent Pointer(Type type, PointerSource source, std::int64_t pointer, glm::vec2 position) {
        InputEvent e;
        e.type = type;
        e.source = source;
        e.pointer = pointer;
        e.position = position;
        return e;
    }
    /// An event with no data but its type (Quit).
    static InputEvent Of(Type type) {
        InputEvent e;
        e.type = type;
        return e;
    }
    /// Typed text.
    static InputEvent TextEvent(std::string utf8) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(utf8);
        return e;
    }
    /// A mouse button other than the left one.
    static InputEvent MouseButton(Type type, int button) {
        InputEvent e;
        e.type = type;
        e.button = button;
        return e;
    }
    /// A key event.
    static InputEvent KeyEvent(Type type, Key key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
};

} // namespace engine
