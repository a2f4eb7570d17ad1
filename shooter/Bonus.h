// Bonus: the weapon power-up; the ship that touches it gets one more gun level, up to the highest.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

/// On the power-up (tag "Bonus"). Touching the ship consumes it, also when the guns are at their highest level.
class Bonus : public engine::Behaviour {
public:
    engine::AudioClipPtr collectSound; ///< played on the ship when collected (may be empty)

    /// Raises the gun level and goes.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool collected = false;
};
