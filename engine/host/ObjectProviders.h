// ObjectInspectors: components add their own fields to the scenario runner's `dump object NAME`.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace engine {

class GameObject;

/// A registry of functions that describe an object for `dump object`. Each one gets the object and the dump
/// after the engine's own fields (name, active flags, world position) and adds what its components show
/// (the UI: text, image, anchored position). Inspectors are called in the order they were added.
class ObjectInspectors {
public:
    using Inspector = std::function<void(const GameObject& object, nlohmann::ordered_json& dump)>;

    /// Adds an inspector; returns its id for Remove.
    static int Add(Inspector inspector);
    /// Removes an inspector (unknown ids are ignored).
    static void Remove(int id);
    /// Lets every inspector describe the object.
    static void Fill(const GameObject& object, nlohmann::ordered_json& dump);
};

} // namespace engine
