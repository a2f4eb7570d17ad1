// PopupParts: building blocks of the shop, settings and Home screens.
#include "content/PopupParts.h"

#include "engine/object/GameObject.h"
#include "engine/ui/FontCache.h"

namespace content {

engine::RectTransform* PopupParts::Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                        glm::vec2 size, glm::vec2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetLayout(anchor, anchor, {0.5f, 0.5f}, size, position);
    return rect;
}

engine::RectTransform* PopupParts::Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return rect;
}

engine::Image* PopupParts::ImageOn(engine::RectTransform* rect, const std::string& sprite, const engine::Color& color,
                                   bool raycastTarget) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

engine::Image* PopupParts::CardOn(engine::RectTransform* rect, const std::string& sprite, float border) {
    engine::Image* image = ImageOn(rect, sprite);
    image->SetType(engine::Image::Type::Sliced);
    image->SetBorder(glm::vec4(border));
    return image;
}

engine::Text* PopupParts::Label(engine::RectTransform* rect, const std::string& text, int size, bool bold,
                                const engine::Color& color) {
    auto* label = rect->gameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFont(bold ? engine::FontCache::kDefaultBoldFont : engine::FontCache::kDefaultFont);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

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
    CardOn(rect, sprite, 40.0f)->SetRaycastTarget(true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetOnClick(std::move(onClick));
    engine::Text* caption = Label(Stretch(name + "Text", rect), text, fontSize, true);
    if (label) *label = caption;
    return button;
}

} // namespace content
