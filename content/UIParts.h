// UIParts: the small pieces the puzzle's screens are laid out with (rectangles, images, labels, buttons).
#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace content {

/// Helpers for the scene builders' user interface, in the canvas's reference units (1080 x 1920).
class UIParts {
public:
    /// A rectangle anchored at one point of its parent (both anchors at `anchor`, pivot at the centre).
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                       glm::vec2 size, glm::vec2 position = {});
    /// A rectangle covering its parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
    /// An image showing `sprite` ("" fills the rectangle with the colour).
    static engine::Image* ImageOn(engine::RectTransform* rect, const std::string& sprite,
                                  const engine::Color& color = engine::Color::White(), bool raycastTarget = false);
    /// A centred label in the game's rounded font.
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, bool bold = false,
                               const engine::Color& color = engine::Color::White());
    /// A button showing `sprite`; a press calls `onClick`.
    static engine::Button* ButtonOn(engine::RectTransform* rect, const std::string& sprite,
                                    std::function<void()> onClick);

    /// The size in reference units of a canvas over the current screen, fitted to its width (match 0) or its
    /// height (match 1).
    static glm::vec2 CanvasSize(float match);
    /// A centred rectangle covering a canvas of `canvas` units with a picture of `picture`'s shape: the picture
    /// keeps its aspect on every screen (its circles stay round) and what overflows is cut off.
    static engine::RectTransform* Cover(const std::string& name, engine::Transform* parent, glm::vec2 picture,
                                        glm::vec2 canvas);
    /// A full-height column in the middle of a canvas of `canvas` units, no wider than 9:16: on a wide screen
    /// the HUD placed in it stays where a thumb reaches instead of going to the far corners.
    static engine::RectTransform* ThumbColumn(const std::string& name, engine::Transform* parent, glm::vec2 canvas);

    /// The light text colour of the screens.
    static constexpr engine::Color TEXT = engine::Color(0.96f, 0.97f, 1.0f, 1.0f);
    /// The warm accent (coins, the countdown).
    static constexpr engine::Color ACCENT = engine::Color(1.0f, 0.82f, 0.35f, 1.0f);
};

} // namespace content
