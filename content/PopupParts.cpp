// PopupParts: building blocks of the shop, settings and Home screens.
#include "content/PopupParts.h"

#include "engine/object/GameObject.h"

namespace content {

// The single `border` fills all four sides: 40 keeps 40 units at the left, right, top and bottom
// unstretched while the middle takes up the rest.
engine::Image* PopupParts::CardOn(engine::RectTransform* rect, const std::string& sprite, float border) {
    engine::Image* image = ImageOn(rect, sprite);
    image->SetType(engine::Image::Type::Sliced);
    image->SetBorder(glm::vec4(border));
    return image;
}

// Forwards to the base class's Label; what it adds is the default text colour. It also hides the
// base version for callers that go through PopupParts.
engine::Text* PopupParts::Label(engine::RectTransform* rect, const std::string& text, int size, bool bold,
                                const engine::Color& color) {
    return UIParts::Label(rect, text, size, bold, color);
}

// The image has to be on the same object and accept presses, because it is the area the button
// reacts to.
engine::Button* PopupParts::ButtonOn(engine::RectTransform* rect, const std::string& sprite,
                                     std::function<void()> onClick) {
    ImageOn(rect, sprite, engine::Color::White(), true)->SetPreserveAspect(true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetOnClick(std::move(onClick));
    return button;
}

engine::Button* PopupParts::PillButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                       glm::vec2 size, glm::vec2 position, const std::string& sprite,
                                       const std::string& text, int fontSize, std::function<void()> onClick,
                                       engine::Text** label) {
    engine::RectTransform* rect = Rect(name, parent, anchor, size, position);
    // CardOn does not turn presses on by itself, so it is done here; without it the pill would
    // draw but not react.
    CardOn(rect, sprite, 40.0f)->SetRaycastTarget(true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetOnClick(std::move(onClick));
    // The caption fills the pill and is named after it: "PlayButton" gets a child
    // "PlayButtonText".
    engine::Text* caption = Label(Stretch(name + "Text", rect), text, fontSize, true);
    // Callers that never touch the caption again leave `label` null.
    if (label) *label = caption;
    return button;
}

} // namespace content
