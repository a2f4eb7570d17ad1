// ShooterStateProvider: the shooter's fields in the scenario runner's `dump state`.
#pragma once

#include <nlohmann/json.hpp>

namespace content {

/// Adds "shooter" to the state dump while a level controller runs: {"level", "score", "time", "gunLevel",
/// "shipAlive", "enemies", "bullets", "wavesReleased", "waves", "drawn", "started", "panel"}: "waves" counts the
/// level's waves and "drawn" tells whether they were drawn for a map level. "panel" is "defeat", "victory" or
/// "none"; "enemies" counts enemies not yet destroyed, "bullets" every bullet in flight.
class ShooterStateProvider {
public:
    /// Registers the provider once per run.
    static void Register();
    /// Adds the shooter's fields to a dump (nothing while no level controller runs).
    static void Fill(nlohmann::ordered_json& state);
};

} // namespace content
