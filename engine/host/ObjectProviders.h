// ObjectProviders: components add their own fields to the scenario runner's `dump object NAME`.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace engine {

class GameObject;

/// A registry of functions that describe an object for `dump object`. Each one gets the object and the dump
/// after the engine's own fields (name, active flags, world position) and adds what its components show
/// (the UI: text, image, anchored position). Providers are called in the order they were added.
class ObjectProviders {
public:
    using Provider = std::function<void(const GameObject& object, nlohmann::ordered_json& dump)>;

    /// Adds a provider; returns its id for Remove.
    static int Add(Provider provider);
    /// Removes a provider (unknown ids are ignored).
    static void Remove(int id);
    /// Lets every provider describe the object.
    static void Fill(const GameObject& object, nlohmann::ordered_json& dump);
};

} // namespace engine
