// PlayerMoving: the ship follows one finger (or the arrow keys) inside its borders.
#pragma once

#include "shooter/Borders.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

/// On the ship. With exactly one finger down the ship flies towards it at up to MAX_SPEED; two or more fingers
/// hold it still. Without a finger, held arrow keys fly it at KEY_SPEED (desktop play). Whatever moves it, it
/// stays inside `borders`.
class PlayerMoving : public engine::Behaviour {
public:
    /// The ship's mover in the running level.
    static engine::Ref<PlayerMoving> instance;
    /// World units per second the ship flies towards the finger at most.
    static constexpr float MAX_SPEED = 30.0f;
    /// World units per second the arrow keys fly the ship at.
    static constexpr float KEY_SPEED = 12.0f;

    Borders borders;
    engine::Ref<engine::Camera> mainCamera;
    bool controlIsActive = true;

    /// Takes `instance`; the arrow keys steer the ship instead of making swipes.
    void Awake() override;
    /// Takes the main camera and computes the borders.
    void Start() override;
    /// Moves and clamps the ship.
    void Update() override;
    /// Gives the arrow keys back and forgets `instance`.
    void OnDestroy() override;
    /// Computes the movement rectangle from the camera's view and the margins.
    void ResizeBorders();
};
