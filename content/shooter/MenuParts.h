// MenuParts: the pieces the shooter's menu and splash are laid out with, in the shooter's look.
#pragma once

#include "content/UIParts.h"

#include <functional>
#include <string>

namespace engine {
class Canvas;
}

namespace content {

/// Layout helpers in the canvas's reference units (1080 x 1920) for the shooter's screens: night-blue panels,
/// bright pill buttons, round icon buttons, and the coin and gem chips.
class MenuParts : public UIParts {
public:
    /// Folder of the menu's pictures, relative to the asset folder.
    static std::string Art(const std::string& file) { return "shooter/menu/" + file; }
    /// A screen-filling canvas that fits the 9:16 design whole on any screen.
    static engine::RectTransform* Canvas(const std::string& name);
    /// The size of such a canvas in reference units for the current screen (1080 wide on tall screens, 1920
    /// high on wide ones).
    static glm::vec2 CanvasSize();
    /// A full-screen picture drawn at its own 9:16 shape, covering the canvas (cut at the sides or the top and
    /// bottom rather than stretched).
    static engine::Image* Backdrop(const std::string& name, engine::Transform* canvas, const std::string& file);
    /// A sliced panel picture over the rectangle.
    static engine::Image* PanelOn(engine::RectTransform* rect, const std::string& file, float border);
    /// A pill button with a bold label; `label` receives the label when asked.
    static engine::Button* Pill(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position, const std::string& file, const std::string& text, int fontSize,
                                std::function<void()> onClick, engine::Text** label = nullptr);
    /// A round icon button.
    static engine::Button* Round(const std::string& name, engine::Transform* parent, glm::vec2 anchor, float size,
                                 glm::vec2 position, const std::string& file, std::function<void()> onClick);
    /// A chip with an icon and a number (the coin and gem totals); returns the number's label.
    static engine::Text* Chip(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 position, const std::string& icon, const engine::Color& color);
    /// The gold of coin numbers.
    static constexpr engine::Color GOLD = engine::Color(1.0f, 0.79f, 0.24f, 1.0f);
    /// The teal of gem numbers.
    static constexpr engine::Color GEM = engine::Color(0.45f, 0.95f, 0.88f, 1.0f);
    /// Quiet text (captions).
    static constexpr engine::Color QUIET = engine::Color(0.66f, 0.71f, 0.9f, 1.0f);
};

} // namespace content
