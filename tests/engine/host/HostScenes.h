// Two small scenes for the host tests: "First" with a camera, a box and a touch recorder, and "Second".
#pragma once

#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace host_test {

/// What touch 0 did in each frame it was on the screen, as "Phase@x,y".
inline std::vector<std::string> g_touches;

class TouchRecorder : public engine::Behaviour {
public:
    void Update() override {
        if (engine::Input::touchCount() == 0) return;
        const engine::Touch t = engine::Input::GetTouch(0);
        g_touches.push_back(fmt::format("{}@{},{}", engine::TouchPhaseName(t.phase), t.position.x, t.position.y));
    }
};

/// The background colour of the "First" scene's camera.
inline const engine::Color kBackground = engine::Color::FromBytes(200, 40, 90);

/// Replaces the build list with "First" (index 0) and "Second" (index 1).
inline void RegisterScenes() {
    g_touches.clear();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList("First", [](engine::Scene&) {
        auto* cam = engine::CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(kBackground);
        auto* box = engine::CreateGameObject("Box");
        box->transform().SetPosition({1.5f, -2.25f, 0.0f});
        box->AddComponent<TouchRecorder>();
        auto* hidden = engine::CreateGameObject("Hidden");
        hidden->SetActive(false);
    });
    engine::SceneManager::AddToBuildList("Second", [](engine::Scene&) { engine::CreateGameObject("Other"); });
}

} // namespace host_test
