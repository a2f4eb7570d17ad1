// LevelPanels: a shooter level's canvas: the score and time at the top, and the defeat and victory panels.
#pragma once

#include "content/shooter/LevelPanelNames.h"

class LevelController;

namespace content {

/// Builds the canvas and wires the panels' texts and buttons to the controller.
class LevelPanels {
public:
    /// The canvas with the heads-up display and both panels (hidden by the controller when it starts). The
    /// victory panel's next button is there only when `withNext` (levels 1 to 4, from which NextLevel goes on).
    static void Build(LevelController& controller, bool withNext);
};

} // namespace content
