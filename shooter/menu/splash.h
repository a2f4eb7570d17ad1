// splash: the shooter's splash screen, a progress bar that fills in three seconds and then opens the menu.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Slider.h"

/// Fills `progress` by one every second; when it reaches exactly 3 the menu (build index 1) loads.
class splash : public engine::Behaviour {
public:
    /// The progress bar (scene data); its range should hold 0 to 3.
    engine::Ref<engine::Slider> progress;

    /// Starts the filling routine.
    void Start() override;

private:
    engine::Routine Fill();
};
