// WindowFit: the size the desktop window opens at: the player's last one, or the largest that fits the display.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace engine {

/// Chooses the window's size from the picture's aspect, the display's usable area (taskbars left out) and the
/// size the player last gave the window. Pure arithmetic, so it is tested without a display.
class WindowFit {
public:
    /// Pixels kept free for the title bar and frame the window manager adds.
    static constexpr int FRAME_ALLOWANCE = 48;
    /// Smallest side a window opens with, so a remembered size of a few pixels does not hide the game.
    static constexpr int MIN_SIDE = 160;

    /// The largest size of the picture's aspect that fits `usable` less the frame allowance (at least 1 x 1).
    static glm::ivec2 Largest(glm::ivec2 aspect, glm::ivec2 usable);
    /// The remembered size when it fits `usable` less the frame allowance and is no smaller than MIN_SIDE;
    /// otherwise the largest size of the picture's aspect.
    static glm::ivec2 Choose(glm::ivec2 aspect, glm::ivec2 usable, std::optional<glm::ivec2> remembered);
    /// The stored form of a size: "W H".
    static std::string Format(glm::ivec2 size);
    /// A size read back from its stored form; none for anything else (two positive whole numbers only).
    static std::optional<glm::ivec2> Parse(const std::string& text);
};

} // namespace engine
