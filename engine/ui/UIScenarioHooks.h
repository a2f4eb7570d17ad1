// UIScenarioHooks: the UI's part in scenario scripts: `click NAME`, `type NAME TEXT` and the UI fields of `dump object NAME`.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class GameObject;

/// Registers, once per process, a click handler with the scenario runner's Clickables and a provider with
/// its ObjectProviders. It is installed by the UI's own components, so any run that has a UI has the hooks.
class UIScenarioHooks {
public:
    /// Adds the hooks (later calls do nothing).
    static void Install();
    /// Presses the active, interactable button on an object named `name` as a tap on it would (down, up and
    /// click go to the button); false (with a log line when such a button exists but is inactive or not
    /// interactable) when none could be pressed.
    static bool Click(const std::string& name);
    /// Focuses the active, interactable text field on an object named `name`, as a tap on it would; false when
    /// there is none.
    static bool Focus(const std::string& name);
    /// Adds "text" (a Text's string), "image" ({"enabled", "color": {r, g, b, a}, "sprite"}) and
    /// "anchoredPosition" ({x, y}) for the components the object has.
    static void Describe(const GameObject& object, nlohmann::ordered_json& dump);
};

} // namespace engine
