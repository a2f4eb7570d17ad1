// LevelPanels: a shooter level's canvas: the score and time at the top, and the defeat and victory panels.
#pragma once

#include "engine/ui/RectTransform.h"

class LevelController;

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

/// Builds the canvas and wires the panels' texts and buttons to the controller.
class LevelPanels {
public:
    /// The canvas with the heads-up display and both panels (hidden by the controller when it starts). The
    /// victory panel's next button is there only when `withNext` (levels 1 to 4, from which NextLevel goes on).
    static void Build(LevelController& controller, bool withNext);
};

} // namespace content
