// MenuLevelScreen: the menu's level screen: a header and the long scrolling map with levels 1 to 206.
#pragma once

class menu;

namespace engine {
class RectTransform;
}

namespace content {

/// Builds the level screen: the map scroll view with the six hand-made levels at its bottom (the menu's
/// `Levels`) and a `MoreLevel` that adds levels 7 to 206 above them, and the level details panel.
class MenuLevelScreen {
public:
    static constexpr const char* ROOT = "LevelScreen";
    static constexpr const char* BACK_BUTTON = "LevelBackButton";
    static constexpr const char* MAP_VIEW = "MapView";
    static constexpr const char* MAP_CONTENT = "MapContent";
    static constexpr const char* LEVEL_BUTTON = "Level_"; ///< followed by the level number
    static constexpr const char* SHIP_MARKER = "MapShip"; ///< the chosen ship beside the next level
    static constexpr const char* DETAILS_PANEL = "LevelDetailsPanel";
    static constexpr const char* START_BUTTON = "StartLevelButton";
    static constexpr const char* DETAILS_CLOSE = "DetailsCloseButton";
    /// Height of the header above the map.
    static constexpr float HEADER_HEIGHT = 230.0f;

    /// Builds the screen under `parent`, fills the menu's level fields; returns the screen's root.
    static engine::RectTransform* Build(engine::RectTransform* parent, menu& m);
    /// Builds the details panel under `parent` (over everything), fills the menu's details fields.
    static void BuildDetails(engine::RectTransform* parent, menu& m);
};

} // namespace content
