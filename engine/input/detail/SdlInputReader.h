// SdlInputReader: drains SDL's event queue into raw input events, in logical screen pixels.
#pragma once

#include "engine/input/InputEvent.h"

#include <glm/vec2.hpp>

#include <vector>

union SDL_Event;

namespace engine {

/// Reads SDL events for a window run. The left mouse button is a pointer (it becomes a touch); SDL's copies
/// of touches as mouse events are skipped, since the fingers arrive themselves. Finger positions are SDL's
/// normalised coordinates times the logical screen size, y flipped. Mouse positions come in window pixels, or
/// in the renderer's logical picture when the window has a letterboxing renderer (SDL maps them itself then,
/// bars removed), and are scaled to the logical screen the same way.
class SdlInputReader {
public:
    /// Appends the events waiting in SDL's queue.
    void Poll(glm::vec2 screenSize, std::vector<InputEvent>& out);
    /// Translates one SDL event (appends nothing for events input does not care about).
    static void Translate(const SDL_Event& event, glm::vec2 screenSize, std::vector<InputEvent>& out);
    /// A window pixel of the window with that id (top-left origin) in logical screen pixels (bottom-left, y up).
    static glm::vec2 WindowToScreen(unsigned windowId, glm::vec2 windowPixel, glm::vec2 screenSize);
};

} // namespace engine
