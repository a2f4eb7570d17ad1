// The placeholder "Home" scene.
#include "content/HomeScene.h"

#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"

namespace content {

void BuildHomeScene(engine::Scene&) {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* c = camera->AddComponent<engine::Camera>();
    c->SetOrthographicSize(9.6f);
    c->SetBackgroundColor(engine::Color::FromBytes(24, 28, 38));
}

} // namespace content
