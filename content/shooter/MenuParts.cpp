// MenuParts: canvases, panels, buttons and chips of the shooter's screens.
#include "content/shooter/MenuParts.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace content {

// Makes a canvas object and returns its rect, ready to be a parent. The choice between height and
// width below must stay the same as in CanvasSize, which works out the size in units without
// asking the scaler.
engine::RectTransform* MenuParts::Canvas(const std::string& name) {
    engine::GameObject* go = engine::CreateGameObject(name);
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    // Screens wider than 9:16 fit the design's height, narrower ones its width, so nothing is cut off.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    scaler->SetMatchWidthOrHeight(aspect > 1080.0f / 1920.0f ? 1.0f : 0.0f);
    return rect;
}

// The canvas in design units: one side is fixed and the other follows from the screen's shape. A
// 1200x1600 screen (0.75) gives 1440x1920, and 720x1600 (0.45) gives 1080x2400. The screen is read
// at the time of the call, so a layout built from the result doesn't follow a later resize.
glm::vec2 MenuParts::CanvasSize() {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return aspect > 1080.0f / 1920.0f ? glm::vec2(1920.0f * aspect, 1920.0f) : glm::vec2(1080.0f, 1080.0f / aspect);
}

engine::Image* MenuParts::Backdrop(const std::string& name, engine::Transform* canvas, const std::string& file) {
    const glm::vec2 c = CanvasSize();
    // Takes the larger of the two widths that would cover the canvas, so the 9:16 picture fills it
    // and the excess runs over the edges. A 1440x1920 canvas gets 1440x2560; a 1080x2400 canvas
    // gets 1350x2400.
    const float width = std::max(c.x, c.y * 1080.0f / 1920.0f);
    return ImageOn(Rect(name, canvas, {0.5f, 0.5f}, {width, width * 1920.0f / 1080.0f}), Art(file));
}

engine::Image* MenuParts::PanelOn(engine::RectTransform* rect, const std::string& file, float border) {
    engine::Image* image = ImageOn(rect, Art(file));
    // Slicing keeps the corners at their size while the middle stretches, so one picture serves
    // panels of different sizes. The same border is used on all four sides.
    image->SetType(engine::Image::Type::Sliced);
    image->SetBorder(glm::vec4(border));
    return image;
}

engine::Button* MenuParts::Pill(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position, const std::string& file, const std::string& text, int fontSize,
                                std::function<void()> onClick, engine::Text** label) {
    engine::RectTransform* rect = Rect(name, parent, anchor, size, position);
    // The image must be a raycast target for clicks to reach the button.
    PanelOn(rect, file, 50.0f)->SetRaycastTarget(true);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->SetOnClick(std::move(onClick));
    engine::Text* t = Label(Rect(name + "Label", rect, {0.5f, 0.5f}, size, {0.0f, 4.0f}), text, fontSize, true, TEXT);
    // The out-parameter is optional; callers that never change the text pass nothing.
    if (label) *label = t;
    return button;
}

engine::Button* MenuParts::Round(const std::string& name, engine::Transform* parent, glm::vec2 anchor, float size,
                                 glm::vec2 position, const std::string& file, std::function<void()> onClick) {
    return ButtonOn(Rect(name, parent, anchor, {size, size}, position), Art(file), std::move(onClick));
}

// Sizes follow from the height. A chip of 260x110 gets an icon of 85.8 centred 60.5 from the left
// and a text 117 wide that starts at 115.5, about 12 past the icon. The width must be more than
// 1.3 times the height, or no room is left for the number.
engine::Text* MenuParts::Chip(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 position, const std::string& icon, const engine::Color& color) {
    engine::RectTransform* chip = Rect(name, parent, anchor, size, position);
    PanelOn(chip, "chip.svg", 50.0f);
    const float iconSize = size.y * 0.78f;
    ImageOn(Rect(name + "Icon", chip, {0.0f, 0.5f}, {iconSize, iconSize}, {size.y * 0.55f, 0.0f}), Art(icon))
        ->SetPreserveAspect(true);
    engine::Text* number = Label(Rect(name + "Text", chip, {0.5f, 0.5f}, {size.x - size.y * 1.3f, size.y}, {size.y * 0.4f, 2.0f}),
                                 "0", static_cast<int>(size.y * 0.5f), true, color);
    number->SetAlignment(engine::TextAnchor::MiddleLeft);
    return number;
}

} // namespace content
