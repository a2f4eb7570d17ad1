// PopupParts: the pieces the shop, settings and Home screens are laid out with (rectangles, images, labels, buttons).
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

/// Layout helpers in the canvas's reference units (1080 x 1920), in the puzzle's look.
class PopupParts {
public:
    /// A rectangle anchored at one point of its parent, pivot at its centre.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                       glm::vec2 size, glm::vec2 position = {});
    /// A rectangle covering its parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
    /// An image showing the sprite ("" fills the rectangle with the colour).
    static engine::Image* ImageOn(engine::RectTransform* rect, const std::string& sprite,
                                  const engine::Color& color = engine::Color::White(), bool raycastTarget = false);
    /// A card image: the sprite sliced, so its rounded corners keep their shape at any size.
    static engine::Image* CardOn(engine::RectTransform* rect, const std::string& sprite, float border);
    /// A centred label in the game's rounded font.
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, bool bold = false,
                               const engine::Color& color = TEXT);
    /// A button showing the sprite; a press calls onClick.
    static engine::Button* ButtonOn(engine::RectTransform* rect, const std::string& sprite, std::function<void()> onClick);
    /// A pill button (sliced sprite) with a centred label; returns the button, the label through `label`.
    static engine::Button* PillButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                      glm::vec2 size, glm::vec2 position, const std::string& sprite,
                                      const std::string& text, int fontSize, std::function<void()> onClick,
                                      engine::Text** label = nullptr);

    /// The light text colour.
    static constexpr engine::Color TEXT = engine::Color(0.96f, 0.97f, 1.0f, 1.0f);
    /// The muted text colour (labels of what is not chosen).
    static constexpr engine::Color MUTED = engine::Color(0.56f, 0.61f, 0.75f, 1.0f);
    /// The warm accent (coins).
    static constexpr engine::Color ACCENT = engine::Color(1.0f, 0.82f, 0.35f, 1.0f);
    /// Sprite of the pill buttons that act.
    static constexpr const char* PILL_ON = "sprites/ui/tab_on.svg";
    /// Sprite of the quieter pill buttons.
    static constexpr const char* PILL_OFF = "sprites/ui/tab_off.svg";
};

} // namespace content
