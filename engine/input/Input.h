// Input: what game code reads of this frame's touches, pointer and keys.
#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

/// This frame's input, read from the running world's InputSystem (everything reads as idle without one).
/// Positions are logical screen pixels with the origin at the bottom-left, y up. On a desktop the left mouse
/// button is touch 0 and the arrow keys make short swipes; on a touch screen touch 0 also drives mouse button 0.
class Input {
public:
    /// Number of fingers on the screen this frame (lifted ones included in the frame they end).
    static int touchCount();
    /// The touch at the index, in the order the fingers went down; a default touch for a bad index.
    static Touch GetTouch(int index);
    /// Whether the mouse button (0 left, 1 right, 2 middle) is held.
    static bool GetMouseButton(int button);
    /// Whether the mouse button went down this frame.
    static bool GetMouseButtonDown(int button);
    /// Whether the mouse button went up this frame.
    static bool GetMouseButtonUp(int button);
    /// Where the pointer is.
    static glm::vec2 mousePosition();
    /// Whether the key is held.
    static bool GetKey(Key key);
    /// Whether the key went down this frame.
    static bool GetKeyDown(Key key);
    /// Whether the key went up this frame.
    static bool GetKeyUp(Key key);
    /// UTF-8 text typed this frame (for input fields).
    static std::string inputString();
    /// True once the window was closed, or Escape was pressed while Escape quits.
    static bool quitRequested();
    /// Whether Escape asks to quit (true unless the game takes Escape over; for the whole process).
    static bool escapeQuits();
    /// Lets the game take Escape over (false): it is then only a key, and the game decides what it does.
    static void SetEscapeQuits(bool quits);
};

} // namespace engine
