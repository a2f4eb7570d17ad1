// The "ShooterMenu" scene: for now a plain list of the hand-made levels, each loading its scene.
#include "content/shooter/MenuScene.h"

#include "content/DesktopKeys.h"
#include "content/UIParts.h"

#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

#include <string>

namespace content {

void BuildShooterMenuScene(engine::Scene&) {
    engine::GameObject* cam = engine::CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(10, 12, 34));
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    DesktopKeys::Ensure();
    engine::GameObject* canvasGo = engine::CreateGameObject("MenuCanvas");
    auto* canvas = canvasGo->AddComponent<engine::RectTransform>();
    canvasGo->AddComponent<engine::Canvas>();
    canvasGo->AddComponent<engine::CanvasScaler>();
    for (int level = 1; level <= 6; ++level) {
        const std::string name = "level" + std::to_string(level);
        auto* rect = UIParts::Rect("Level" + std::to_string(level), canvas, {0.5f, 0.5f}, {600.0f, 140.0f},
                                   {0.0f, 450.0f - 170.0f * static_cast<float>(level - 1)});
        UIParts::ButtonOn(rect, "", [name] { engine::SceneManager::LoadScene(name); });
        UIParts::Label(UIParts::Rect("Label", rect, {0.5f, 0.5f}, {600.0f, 140.0f}), "Level " + std::to_string(level),
                       60, true, engine::Color::FromBytes(20, 24, 60));
    }
}

} // namespace content
