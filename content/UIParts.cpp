// UIParts: building blocks of the screens.
#include "content/UIParts.h"

#include "engine/object/GameObject.h"

namespace content {

engine::RectTransform* UIParts::Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                     glm::vec2 size, glm::vec2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetLayout(anchor, anchor, {0.5f, 0.5f}, size, position);
    return rect;
}

engine::RectTransform* UIParts::Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return rect;
}

engine::Image* UIParts::ImageOn(engine::RectTransform* rect, const std::string& sprite, const engine::Color& color,
                                bool raycastTarget) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

engine::Text* UIParts::Label(engine::RectTransform* rect, const std::string& text, int size, bool bold,
                             const engine::Color& color) {
    auto* label = rect->gameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFont(bold ? engine::Text::kDefaultBoldFont : engine::Text::kDefaultFont);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* UIParts::ButtonOn(engine::RectTransform* rect, const std::string& sprite,
                                  std::function<void()> onClick) {
    ImageOn(rect, sprite, engine::Color::White(), true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetOnClick(std::move(onClick));
    return button;
}

} // namespace content
