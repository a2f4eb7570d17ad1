// StateProviders: features add their own fields to the scenario runner's `dump state`.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace engine {

/// A registry of functions that add fields to the state dump. Each one gets the dump after the engine's own
/// fields ("scene", "frame", "time") and adds its members (the puzzle: game state, level, coins...).
/// Providers are called in the order they were added.
class StateProviders {
public:
    using Provider = std::function<void(nlohmann::ordered_json& state)>;

    /// Adds a provider; returns its id for Remove.
    static int Add(Provider provider);
    /// Removes a provider (unknown ids are ignored).
    static void Remove(int id);
    /// Lets every provider add its fields.
    static void Fill(nlohmann::ordered_json& state);
};

} // namespace engine
