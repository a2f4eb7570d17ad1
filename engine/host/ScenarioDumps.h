// ScenarioDumps: the JSON pictures of preferences, state, log and objects that scripts and tests read.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// Builds the documents printed by the scenario runner's `dump` (one compact JSON line each).
class ScenarioDumps {
public:
    /// Every stored preference in key order: ints and floats as numbers, strings as strings.
    static nlohmann::ordered_json Prefs();
    /// {"scene", "frame", "time"} of the running world, then the fields of the StateProviders.
    static nlohmann::ordered_json State();
    /// {"log": [{"level", "text"}, ...]}: the captured log lines, oldest first.
    static nlohmann::ordered_json Log();
    /// {"audio": [{"kind", "clip", "source", "time"}, ...]}: what audio sources were asked to do, oldest first.
    static nlohmann::ordered_json Audio();
    /// {"name", "found", "active", "activeSelf", "tag", "position": {x, y, z}} of the first object with that
    /// name (inactive ones too), then the fields of the ObjectProviders; {"name", "found": false} when none.
    static nlohmann::ordered_json Object(const std::string& name);
    /// A float as the JSON number it reads as ("0.1", not 0.10000000149011612).
    static nlohmann::ordered_json Number(float value);
};

} // namespace engine
