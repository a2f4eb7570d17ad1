// PrefabParts: building blocks of the object templates.
#include "content/PrefabParts.h"

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/physics/LayerMask.h"

namespace content {

// Returns a reference to the new object; the scene hierarchy holds it under `parent`, so callers
// do not delete it.
engine::GameObject& PrefabParts::Child(engine::GameObject& parent, const std::string& name, glm::vec3 localPosition) {
    engine::GameObject* go = engine::CreateGameObject(name);
    // With false the child keeps its local values instead of its world position, and the next line
    // then places it relative to the parent.
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(localPosition);
    return *go;
}

engine::SpriteRenderer* PrefabParts::Sprite(engine::GameObject& go, const std::string& sprite, int sortingOrder) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    // The renderer is added even without a sprite, so an animator or a script can fill it in
    // later, as with the coin.
    if (!sprite.empty()) renderer->SetSprite(sprite);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

// The prefix and state are joined by an underscore: "coin" with "idle" plays the clip "coin_idle".
// Reordering the list changes the default state.
engine::Animator* PrefabParts::States(engine::GameObject& go, const std::string& clipPrefix,
                                      std::initializer_list<const char*> states) {
    auto* animator = go.AddComponent<engine::Animator>();
    for (const char* state : states) animator->AddState(state, clipPrefix + "_" + state);
    return animator;
}

// Clip names are used exactly as given, for states whose clips do not share a prefix.
engine::Animator* PrefabParts::States(engine::GameObject& go,
                                      std::initializer_list<std::pair<const char*, const char*>> statesAndClips) {
    auto* animator = go.AddComponent<engine::Animator>();
    for (const auto& [state, clip] : statesAndClips) animator->AddState(state, clip);
    return animator;
}

engine::BoxCollider2D* PrefabParts::Box(engine::GameObject& go, glm::vec2 size, bool trigger, glm::vec2 offset) {
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetIsTrigger(trigger);
    return box;
}

// Zero gravity keeps the body from falling between velocity changes, and the frozen rotation keeps
// contacts from spinning it.
engine::Rigidbody2D* PrefabParts::MovedByVelocity(engine::GameObject& go) {
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    return body;
}

void PrefabParts::OnLayer(engine::GameObject& go, const char* layer) {
    const int index = engine::LayerMask::NameToLayer(layer);
    // An unknown name gives a negative index. The object then stays on the layer it had, and the
    // log names the template so the missing registration can be found.
    if (index < 0) {
        engine::Log::Errorf("Template \"{}\": physics layer \"{}\" is not registered.", go.name, layer);
        return;
    }
    go.SetLayer(index);
}

// This is a bit mask, not a layer index: layer 8, for example, would give 256. Do not pass it to
// SetLayer.
int PrefabParts::WallMask() { return engine::LayerMask::GetMask("Wall"); }

} // namespace content
