// DirectMoving: flies an object straight along its own up axis (planets, bullets, the background).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

/// Moves the object by `speed` world units per second along its up axis, so a turned object flies where it faces.
/// An object with a Rigidbody2D is flown by its body's velocity instead (physics moves it in its steps and
/// knows where it is heading); one without is moved by its transform every frame.
class DirectMoving : public engine::Behaviour {
public:
    float speed = 0.0f; ///< units per second; negative flies backwards

    /// Takes the object's body, if any.
    void Awake() override;
    /// Moves the object by this frame's share, or keeps its body's velocity along its up axis.
    void Update() override;

private:
    engine::Ref<engine::Rigidbody2D> body;
};
