// The placeholder "Home" scene.
#include "content/HomeScene.h"

#include "content/TapToPlay.h"
#include "content/UIParts.h"

#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace content {

void BuildHomeScene(engine::Scene&) {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* c = camera->AddComponent<engine::Camera>();
    c->SetOrthographicSize(9.6f);
    c->SetBackgroundColor(engine::Color::FromBytes(24, 28, 38));

    // Until the real Home lands: a hint, and a tap anywhere opens the puzzle.
    engine::GameObject* canvas = engine::CreateGameObject("HomeCanvas");
    auto* rect = canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    UIParts::Label(UIParts::Rect("TapToPlayText", rect, {0.5f, 0.5f}, {900.0f, 140.0f}), "Tap to play", 64, true,
                   UIParts::TEXT);
    canvas->AddComponent<TapToPlay>();
}

} // namespace content
