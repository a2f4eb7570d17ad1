// Boundary: the play area; bullets and power-ups that leave it are removed.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider2D.h"

/// On the play-area object, with a box trigger one and a half times the camera's view. Enemies are left alone:
/// their paths remove them.
class Boundary : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider2D> boundareCollider;

    /// Takes the box and sizes it.
    void Start() override;
    /// Sizes the box to 1.5 times the view of a camera centred on the origin.
    void ResizeCollider();
    /// Removes a bullet or power-up that left the area.
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
