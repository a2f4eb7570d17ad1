// ShooterLevels: the shooter's level scenes in the build list, and the menu's hand-over object.
#pragma once

#include <string>

namespace content {

/// The level scenes "level1".."level6" and "levelInfinite", and what the menu scene needs from the levels.
class ShooterLevels {
public:
    /// Name of the map levels' scene.
    static constexpr const char* INFINITE_SCENE = "levelInfinite";
    /// Adds "level1".."level6" and then "levelInfinite" to the build list (build indices 2 to 8 when the list
    /// holds "Home" and the shooter menu before them).
    static void Register();
    /// Builds the level scene of that name from its data file (assets/shooter/data/levels/NAME.json).
    static void BuildLevel(const std::string& sceneName);
    /// Makes the MoreLevelConfig object in the scene being built (the menu's), its wave pool filled from the map
    /// levels' data. The object is kept across loads, so make it on an object of its own (this function does).
    static void AddMoreLevelConfig();
};

} // namespace content
