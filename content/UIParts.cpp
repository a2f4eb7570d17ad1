// UIParts: building blocks of the screens.
#include "content/UIParts.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace content {
namespace {
// Creates the rectangles, images, labels and buttons of the screens and does their sizing in
// reference units. The helpers return what they made, so callers can adjust it further. CanvasSize
// turns the real screen into these units, and its result is what Cover and ThumbColumn take as
// `canvas`.
constexpr glm::vec2 kReference{1080.0f, 1920.0f}; // the canvases' design resolution
} // namespace

engine::RectTransform* UIParts::Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                                     glm::vec2 size, glm::vec2 position) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetLayout(anchor, anchor, {0.5f, 0.5f}, size, position);
    return rect;
}

engine::RectTransform* UIParts::Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Anchors in opposite corners with no extra size make it follow its parent's size.
    rect->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return rect;
}

glm::vec2 UIParts::CanvasSize(float match) {
    // A side reported as 0 counts as 1, which keeps the divisions below defined.
    const glm::vec2 screen{static_cast<float>(std::max(1, engine::Screen::width())),
                           static_cast<float>(std::max(1, engine::Screen::height()))};
    // `match` is a switch at 0.5, not a blend: a 1080 x 2400 screen gives 1080 x 2400 for 0 and
    // 864 x 1920 for 1.
    return match < 0.5f ? glm::vec2(kReference.x, kReference.x * screen.y / screen.x)
                        : glm::vec2(kReference.y * screen.x / screen.y, kReference.y);
}

engine::RectTransform* UIParts::Cover(const std::string& name, engine::Transform* parent, glm::vec2 picture,
                                      glm::vec2 canvas) {
    // The larger ratio wins, so neither side falls short: a 1080 x 1920 picture on a 1080 x 2400
    // canvas is scaled by 1.25 to 1350 x 2400. Both sides of `picture` must be above zero.
    const float scale = std::max(canvas.x / picture.x, canvas.y / picture.y);
    return Rect(name, parent, {0.5f, 0.5f}, picture * scale);
}

engine::RectTransform* UIParts::ThumbColumn(const std::string& name, engine::Transform* parent, glm::vec2 canvas) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // A canvas of 3413 x 1920 gives a column of 1080; one narrower than 9:16 keeps its full width.
    const float width = std::min(canvas.x, canvas.y * kReference.x / kReference.y);
    rect->SetLayout({0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {width, 0.0f}, {0.0f, 0.0f});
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
    // Lets a press on a button's caption reach the button under it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* UIParts::ButtonOn(engine::RectTransform* rect, const std::string& sprite,
                                  std::function<void()> onClick) {
    // The image has to be a raycast target, or the button would get no presses.
    ImageOn(rect, sprite, engine::Color::White(), true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetOnClick(std::move(onClick));
    return button;
}

} // namespace content
