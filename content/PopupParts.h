// PopupParts: the pieces the shop, settings and Home screens are laid out with (rectangles, images, labels, buttons).
#pragma once

#include "content/UIParts.h"

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace content {

/// Layout helpers in the canvas's reference units (1080 x 1920), in the puzzle's look: the screens' parts
/// (rectangles, images, colours) plus cards, pill buttons and labels in the light text colour.
class PopupParts : public UIParts {
public:
    /// A card image: the sprite sliced, so its rounded corners keep their shape at any size.
    static engine::Image* CardOn(engine::RectTransform* rect, const std::string& sprite, float border);
    /// A centred label in the game's rounded font, light by default.
    static engine::Text* Label(engine::RectTransform* rect, const std::string& text, int size, bool bold = false,
                               const engine::Color& color = TEXT);
    /// A button showing the sprite at its own aspect; a press calls onClick.
    static engine::Button* ButtonOn(engine::RectTransform* rect, const std::string& sprite, std::function<void()> onClick);
    /// A pill button (sliced sprite) with a centred label; returns the button, the label through `label`.
    static engine::Button* PillButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                      glm::vec2 size, glm::vec2 position, const std::string& sprite,
                                      const std::string& text, int fontSize, std::function<void()> onClick,
                                      engine::Text** label = nullptr);

    /// The muted text colour (labels of what is not chosen).
    static constexpr engine::Color MUTED = engine::Color(0.56f, 0.61f, 0.75f, 1.0f);
    /// Sprite of the pill buttons that act.
    static constexpr const char* PILL_ON = "sprites/ui/tab_on.svg";
    /// Sprite of the quieter pill buttons.
    static constexpr const char* PILL_OFF = "sprites/ui/tab_off.svg";
};

} // namespace content
