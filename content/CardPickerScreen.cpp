// CardPickerScreen: the picker's card, wheels and buttons.
#include "content/CardPickerScreen.h"

#include "content/PopupParts.h"
#include "purchases/TimePicker.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Prefab.h"
#include "engine/ui/RectMask2D.h"

namespace content {
namespace {

using P = PopupParts;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

// One wheel: a clipped view that takes drags, its content (a filler, the template item, a filler) and the
// scroll behaviour; CustomScroll::Init adds the other items and stacks them.
CustomScroll* Wheel(const char* name, engine::Transform* card, float width, float x) {
    engine::RectTransform* view = P::Rect(name, card, kCentre, {width, CardPickerScreen::WHEEL_HEIGHT}, {x, -20.0f});
    P::ImageOn(view, "sprites/topup/wheel.svg", engine::Color::White(), true);
    view->gameObject().AddComponent<engine::RectMask2D>();
    P::ImageOn(P::Rect(std::string(name) + "Band", view, kCentre, {width - 24.0f, CustomScroll::ITEM_HEIGHT}),
               "sprites/topup/wheel_band.svg");
    engine::RectTransform* content = P::Rect(std::string(name) + "Content", view, kTop, {width, 0.0f});
    P::Rect("LeadingFiller", content, kTop, {width, 0.0f});
    // From a template, so the wheel can copy it for every number.
    const engine::PrefabPtr itemTemplate = engine::MakePrefab("tmp_0", [width](engine::GameObject& go) {
        auto* rect = go.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({width, CustomScroll::ITEM_HEIGHT});
        engine::Text* text = P::Label(rect, "00", 76, true, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
        text->SetRaycastTarget(false);
    });
    engine::Text* item = engine::Instantiate(itemTemplate, content)->GetComponent<engine::Text>();
    P::Rect("TrailingFiller", content, kTop, {width, 0.0f});
    return view->gameObject().AddComponentWith<CustomScroll>([&](CustomScroll& wheel) {
        wheel.SetContent(content);
        wheel.SetHorizontal(false);
        wheel.SetVertical(true);
        // Clamped: the ends never stretch past the first and last item, so the snap always lands on one.
        wheel.SetMovementType(engine::ScrollRect::MovementType::Clamped);
        wheel.templateTxt = item;
    });
}

} // namespace

TimePicker* CardPickerScreen::Build(engine::Transform* parent) {
    engine::RectTransform* root = P::Stretch(PICKER, parent);
    engine::RectTransform* bg = P::Stretch(BACKGROUND, root);
    P::ImageOn(bg, "", engine::Color(0.0f, 0.0f, 0.0f, 0.6f), true);
    engine::Button* background = bg->gameObject().AddComponent<engine::Button>();
    engine::RectTransform* card = P::Rect("CardPickerCard", root, kCentre, {820.0f, 860.0f});
    P::CardOn(card, "sprites/ui/panel.svg", 70.0f)->SetRaycastTarget(true);
    P::Label(P::Rect("CardPickerTitle", card, kTop, {700.0f, 100.0f}, {0.0f, -90.0f}), "Expiry date", 58, true);
    P::Label(P::Rect("CardPickerMonthLabel", card, kTop, {280.0f, 60.0f}, {-170.0f, -170.0f}), "Month", 38, false, P::MUTED);
    P::Label(P::Rect("CardPickerYearLabel", card, kTop, {340.0f, 60.0f}, {150.0f, -170.0f}), "Year", 38, false, P::MUTED);
    CustomScroll* month = Wheel(MONTH_WHEEL, card, 280.0f, -170.0f);
    CustomScroll* year = Wheel(YEAR_WHEEL, card, 340.0f, 150.0f);
    engine::Button* done = P::PillButton(CLOSE, card, kBottom, {420.0f, 120.0f}, {0.0f, 100.0f}, P::PILL_ON, "Done", 52, nullptr);
    TimePicker* picker = root->gameObject().AddComponentWith<TimePicker>([&](TimePicker& p) {
        p.scroll_month = month;
        p.scroll_year = year;
        p.btn_close = done;
        p.btn_bg = background;
    });
    root->gameObject().SetActive(false);
    return picker;
}

} // namespace content
