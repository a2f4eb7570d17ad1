// UIScenarioHooks: pressing buttons by name and describing UI objects for scenario dumps.
#include "engine/ui/UIScenarioHooks.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/host/Clickables.h"
#include "engine/host/ObjectProviders.h"
#include "engine/host/ScenarioDumps.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Lets scenario scripts press buttons by object name and adds UI fields to object dumps.
// Installing hands two lambdas to the host registries, and the static flag keeps later calls from
// adding them twice. A press searches the world for a usable button and then sends pointer events
// straight to its object, while a dump reads whichever of the known components the object has.
void UIScenarioHooks::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Clickables::Add([](const std::string& name) { return Click(name); });
    ObjectProviders::Add([](const GameObject& go, nlohmann::ordered_json& dump) { Describe(go, dump); });
}

bool UIScenarioHooks::Click(const std::string& name) {
    if (!World::Exists()) return false;
    Button* pressable = nullptr;
    std::string refusal;
    World::Get().ForEachObject([&](GameObject& go) {
        // Returning true goes on with the search, so an object without a button, or with a blocked
        // one, does not hide a usable button of the same name further on. The refusal kept is that
        // of the last blocked button met.
        if (go.name != name) return true;
        Button* b = go.GetComponent<Button>();
        if (!b) return true;
        if (!go.activeInHierarchy() || !b->enabled()) refusal = "it is not active";
        else if (!b->IsInteractable()) refusal = "it is not interactable";
        else pressable = b;
        return pressable == nullptr;
    });
    if (!pressable) {
        // Logged only when a named button was found but blocked; a name that matches no button
        // returns false silently.
        if (!refusal.empty()) Log::Warningf("click \"{}\": the button was not pressed: {}", name, refusal);
        return false;
    }
    // The same events a finger lifted at the button's centre sends, whatever is drawn over it.
    GameObject& go = pressable->gameObject();
    PointerEventData e;
    // Both positions are equal, so the press shows no movement between down and up. Without a
    // RectTransform they keep their defaults.
    if (auto* rt = CachedCast<RectTransform>(&go.transform())) e.position = e.pressPosition = rt->worldRect().center();
    e.pressed = true;
    e.eligibleForClick = true;
    e.clickCount = 1;
    e.pointerPress = Ref<GameObject>(&go);
    // A handler may destroy the object, so it is held by Ref and tested again before the up and
    // click events.
    Ref<GameObject> target(&go);
    ExecuteEvents::Execute(UIEventType::PointerDown, target.get(), e);
    e.pressed = false;
    if (target) ExecuteEvents::Execute(UIEventType::PointerUp, target.get(), e);
    if (target) ExecuteEvents::Execute(UIEventType::PointerClick, target.get(), e);
    return true;
}

void UIScenarioHooks::Describe(const GameObject& go, nlohmann::ordered_json& dump) {
    if (const Text* t = go.GetComponent<Text>()) dump["text"] = t->text();
    if (const Image* img = go.GetComponent<Image>()) {
        const Color c = img->color();
        nlohmann::ordered_json image;
        image["enabled"] = img->enabled();
        image["color"] = {{"r", ScenarioDumps::Number(c.r)}, {"g", ScenarioDumps::Number(c.g)},
                          {"b", ScenarioDumps::Number(c.b)}, {"a", ScenarioDumps::Number(c.a)}};
        // An image without a sprite writes JSON null, so the key is present for every Image.
        image["sprite"] = img->sprite() ? nlohmann::ordered_json(img->spriteName()) : nlohmann::ordered_json(nullptr);
        dump["image"] = image;
    }
    if (const auto* rt = CachedCast<const RectTransform>(&go.transform())) {
        const glm::vec2 p = rt->anchoredPosition();
        dump["anchoredPosition"] = {{"x", ScenarioDumps::Number(p.x)}, {"y", ScenarioDumps::Number(p.y)}};
    }
}

} // namespace engine
