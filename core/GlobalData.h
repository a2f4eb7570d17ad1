// GlobalData: the two values that live for one run of the application, across scene loads.
#pragma once

#include "core/GameAction.h"

/// Run-wide state; set when the application starts and kept by every scene load.
class GlobalData {
public:
    /// True until the game manager first starts in this run (it then loads "Global" once).
    static inline bool FistOpenInSession = true;
    /// Why "GamePlay" was last loaded; NONE at application start.
    static inline GameAction CurrentGameAction = GameAction::NONE;
};
