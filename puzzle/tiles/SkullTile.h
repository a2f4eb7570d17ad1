// SkullTile: a paintable cell with a flying skull that shuttles between walls along one axis.
#pragma once

#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/tiles/FillableTile.h"
#include "puzzle/tiles/SkullMovementDirection.h"

#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/time/Routine.h"

#include <glm/vec2.hpp>

namespace Kelvo::Trezmo::Tiles {

/// A floor cell painted like any other, with a skull (tag "Skull") that flies in its starting direction until a
/// wall-mask collider is within half a unit ahead, then bounces: effect, bat sound, 0.5 s pause, and back the
/// other way, for as long as the level runs.
class SkullTile : public FillableTile {
public:
    /// Length of the bounce ray, in world units.
    static constexpr float BOUNCE_RAY_DISTANCE = 0.5f;
    /// Seconds the skull rests after each bounce.
    static constexpr float PAUSE_TIME = 0.5f;

    /// The starting direction (template), one per skull kind.
    Kelvo::Field<SkullMovementDirection> m_OriginalMovementDirection{SkullMovementDirection::UP};
    /// Layers the bounce ray hits (template); expected to hold "Wall".
    Kelvo::Field<engine::LayerMask> m_WhatIsWallMask;
    /// The flying skull's body (template), moved only by its velocity.
    Kelvo::RefField<engine::Rigidbody2D> m_SkullRigidbody;
    /// The flying skull's transform (template).
    Kelvo::RefField<engine::Transform> m_SkullTransform;
    /// The bounce effect's transform (template).
    Kelvo::RefField<engine::Transform> m_SkullEffectTrans;
    /// The bounce effect's animator (template): "effect_idle", "effect_show".
    Kelvo::RefField<engine::Animator> m_SkullEffectAnimator;
    /// Speed factor: the velocity is the direction x physics step x m_Speed (6 units/s at 0.02 s).
    float m_Speed = 300.0f;

    /// Readies the cell (unpainted), hides the bounce effect and sets the skull flying in its starting direction.
    void Configure() override;
    /// The wall test after each movement step: a wall-mask collider within half a unit ahead turns the skull back.
    void HandleCollision();
    /// Mirrors the flying skull left to right (x scale negated, y kept, z set to 0).
    void SwitchDirection();

    /// True while the skull flies (not pausing after a bounce).
    bool canMove() const { return m_CanMove; }
    /// The current flying direction, one of the four unit vectors.
    glm::vec2 currentDirection() const { return m_CurrentDirection; }

    /// Each physics step while flying: the velocity, then the wall test.
    void FixedUpdate() override;

private:
    engine::Routine DoPause();

    bool m_CanMove = false;
    Kelvo::Field<glm::vec2> m_CurrentDirection;
};

} // namespace Kelvo::Trezmo::Tiles
