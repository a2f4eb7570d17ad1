// FrameSetting: fixes the application's frame rate at start-up and lives on across scene loads.
#pragma once

#include "core/BaseBehaviour.h"

namespace Kelvo::Trezmo::UI {

/// When created, sets the target frame rate to 60 and keeps its own object across scene loads.
class FrameSetting : public BaseBehaviour {
public:
    /// Sets the frame rate and marks the object to survive scene loads.
    void Awake() override;
};

} // namespace Kelvo::Trezmo::UI
