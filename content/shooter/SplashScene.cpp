// The "ShooterSplash" scene: night sky, the title, a ship, and the three-step progress bar.
#include "content/shooter/SplashScene.h"

#include "content/DesktopKeys.h"
#include "content/shooter/MenuParts.h"
#include "shooter/menu/splash.h"

#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"

namespace content {

// Builds the splash screen from code: camera and event system first, then a canvas with the
// backdrop, texts, ship picture and progress bar. The new objects come from
// engine::CreateGameObject and the MenuParts helpers; the scene argument is not used. The bar is a
// slider configured here and handed at the end to the splash component, which holds it as its
// progress reference.
void BuildShooterSplashScene(engine::Scene&) {
    using P = MenuParts;
    engine::GameObject* cam = engine::CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(11, 15, 46));
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    DesktopKeys::Ensure();

    engine::RectTransform* canvas = P::Canvas("SplashCanvas");
    P::Backdrop("SplashBackground", canvas, "background.svg");
    P::Label(P::Rect("SplashTitle", canvas, {0.5f, 0.5f}, {1000.0f, 200.0f}, {0.0f, 520.0f}), "Star Wings", 140, true);
    P::Label(P::Rect("SplashTagline", canvas, {0.5f, 0.5f}, {1000.0f, 80.0f}, {0.0f, 400.0f}), "Fly, dodge, fire.", 52,
             false, P::QUIET);
    P::ImageOn(P::Rect("SplashShip", canvas, {0.5f, 0.5f}, {420.0f, 420.0f}, {0.0f, 30.0f}), P::Art("ships/ship_0.svg"))
        ->SetPreserveAspect(true);

    engine::RectTransform* bar = P::Rect("SplashProgress", canvas, {0.5f, 0.5f}, {760.0f, 64.0f}, {0.0f, -420.0f});
    P::PanelOn(P::Stretch("SplashProgressBack", bar), "bar_back.svg", 26.0f);
    engine::RectTransform* area = P::Stretch("SplashProgressArea", bar);
    // The fill sits inside the area, which sits inside the bar; the slider is given this rectangle
    // as its fill.
    engine::RectTransform* fill = P::Stretch("SplashProgressFill", area);
    P::PanelOn(fill, "bar_fill.svg", 26.0f);
    auto* slider = bar->gameObject().AddComponent<engine::Slider>();
    slider->SetTransition(engine::Selectable::Transition::None);
    slider->SetInteractable(false); // a bar to watch, not to drag
    // With whole numbers over 0 to 3 the bar has four states: empty, one third, two thirds and
    // full; a value of 2 shows two thirds.
    slider->SetRange(0.0f, 3.0f);
    slider->SetWholeNumbers(true);
    slider->SetFillRect(fill);
    // Starts the bar empty without raising a change event.
    slider->SetValueWithoutNotify(0.0f);
    P::Label(P::Rect("SplashLoading", canvas, {0.5f, 0.5f}, {800.0f, 70.0f}, {0.0f, -510.0f}), "Loading...", 44, false,
             P::QUIET);

    auto* s = engine::CreateGameObject("Splash")->AddComponent<splash>();
    s->progress = engine::Ref<engine::Slider>(slider);
}

} // namespace content
