// LevelHud: keeping the two labels current.
#include "shooter/LevelHud.h"

#include "shooter/LevelController.h"

// Compares the controller's values with the last ones written and sets a label only on a
// difference; both caches start at -1, so a first value of 0 is written too.
void LevelHud::Update() {
    if (!LC) return;
    if (LC->TotalScore != shownScore && score) {
        shownScore = LC->TotalScore;
        score->SetText(std::to_string(shownScore));
    }
    // Whole seconds are compared, so a time running from 3.0 to 3.9 sets the label once.
    const int seconds = static_cast<int>(LC->levelTime);
    if (seconds != shownSeconds && time) {
        shownSeconds = seconds;
        time->SetText(LevelController::ConvertTime(LC->levelTime));
    }
}
