// VisualEffect: a short-lived effect (explosion, spark) that removes itself.
#pragma once

#include "engine/object/Behaviour.h"

/// Each time it is enabled, the effect's object is destroyed `destructionTime` seconds later.
class VisualEffect : public engine::Behaviour {
public:
    float destructionTime = 0.5f; ///< seconds

    /// Starts the countdown.
    void OnEnable() override;

private:
    engine::Routine DestroyLater();
};
