// ShooterCatalogue: every template a shooter level needs, by name.
#pragma once

#include "engine/object/Prefab.h"

#include <map>
#include <string>

namespace content {

/// Every template a level needs, by name, made from the data files.
struct ShooterCatalogue {
    std::map<std::string, engine::PrefabPtr> bullets;
    std::map<std::string, engine::PrefabPtr> enemies;
    std::map<std::string, engine::PrefabPtr> waves;

    /// The wave of that name, or null (and a log line) when the data has none.
    engine::PrefabPtr Wave(const std::string& name) const;
};

} // namespace content
