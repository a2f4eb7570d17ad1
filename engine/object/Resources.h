// Resources: object templates found by path ("Prefabs/Levels/level_1_0").
#pragma once

#include "engine/object/Prefab.h"

#include <functional>
#include <string>

namespace engine {

/// Finds templates by resource path: registered ones first, then the loaders in order of registration
/// (a loader turns a path into a template, e.g. a Tiled map into a level template, or returns nullptr).
class Resources {
public:
    using Loader = std::function<PrefabPtr(const std::string& path)>;

    /// Registers a template under a path (replacing an earlier one).
    static void Register(const std::string& path, PrefabPtr prefab);
    /// Adds a loader asked for paths nothing is registered under.
    static void AddLoader(Loader loader);
    /// The template for the path, or nullptr when none exists.
    static PrefabPtr Load(const std::string& path);
    /// Forgets registered templates and loaders.
    static void Clear();
};

} // namespace engine
