// DirectMoving: flies an object straight along its own up axis (planets, bullets, the background).
#pragma once

#include "engine/object/Behaviour.h"

/// Moves the object by `speed` world units per second along its up axis, so a turned object flies where it faces.
class DirectMoving : public engine::Behaviour {
public:
    float speed = 0.0f; ///< units per second; negative flies backwards

    /// Moves the object by this frame's share.
    void Update() override;
};
