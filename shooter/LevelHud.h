// LevelHud: the score and play time shown at the top of a level while it is played.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class LevelController;

/// Writes the controller's score and time into two labels, only when they change.
class LevelHud : public engine::Behaviour {
public:
    engine::Ref<LevelController> LC;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> time;

    /// Shows the current values.
    void Update() override;

private:
    int shownScore = -1;
    int shownSeconds = -1;
};
