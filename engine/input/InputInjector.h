// InputInjector: feeds touches, keys and text into the running world's input, for tests and scripts.
#pragma once

#include "engine/input/Key.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {

/// Queues input for the next frame of the running world, through the same path as real events: what is
/// injected before a frame is what that frame reads. Positions are logical screen pixels, origin bottom-left.
/// Finger numbers are the test's own; the touch reports the engine's finger id (the first finger down is 0).
/// Without a running world nothing happens.
class InputInjector {
public:
    /// A finger goes down.
    static void TouchDown(glm::vec2 position, int finger = 0);
    /// A finger that is down moves.
    static void TouchMove(glm::vec2 position, int finger = 0);
    /// A finger is lifted.
    static void TouchUp(glm::vec2 position, int finger = 0);
    /// The system takes a finger away (a call comes in).
    static void TouchCancel(glm::vec2 position, int finger = 0);
    /// The mouse pointer moves with no button held.
    static void MouseMove(glm::vec2 position);
    /// A key goes down.
    static void KeyDown(Key key);
    /// A key goes up.
    static void KeyUp(Key key);
    /// Text is typed.
    static void Text(const std::string& utf8);
    /// The window's close button is pressed.
    static void Quit();
};

} // namespace engine
