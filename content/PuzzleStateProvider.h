// PuzzleStateProvider: the puzzle's fields in the scenario runner's `dump state`.
#pragma once

#include <nlohmann/json.hpp>

namespace content {

/// Adds "puzzle" to the state dump while a game manager runs: {"state", "level", "variant",
/// "collectedCoins", "cellsLeft", "playerCell": [x, y], "alive"}. Level and variant are the stored position
/// ("prefs_current_level", "prefs_current_level_suffix"); the cell is the level tile map's cell under the
/// character (column c, row r of the map is the cell (c, -1 - r)).
class PuzzleStateProvider {
public:
    /// Registers the provider once per run.
    static void Register();
    /// Adds the puzzle's fields to a dump (nothing while no game manager runs).
    static void Fill(nlohmann::ordered_json& state);
};

} // namespace content
