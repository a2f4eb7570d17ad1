// LevelPanelNames: names of a shooter level's end panels and their buttons.
#pragma once

namespace content {

/// Names of the panels and their buttons (the scenario runner clicks buttons by name).
struct LevelPanelNames {
    static constexpr const char* GAME_OVER_PANEL = "GameOverPanel";
    static constexpr const char* VICTORY_PANEL = "VictoryPanel";
    static constexpr const char* GOP_RESTART = "GOP_RestartButton";
    static constexpr const char* GOP_MENU = "GOP_MenuButton";
    static constexpr const char* VP_RESTART = "VP_RestartButton";
    static constexpr const char* VP_MENU = "VP_MenuButton";
    static constexpr const char* VP_NEXT = "VP_NextButton";
};

} // namespace content
