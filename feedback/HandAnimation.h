// HandAnimation: the tutorial hand that shows, over and over, which way to swipe.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/PlayerMovementType.h"
#include "core/RefField.h"

#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/vec3.hpp>

namespace Kelvo::Trezmo::Tutorial {

/// A hand sprite with a particle trail. Each demonstration is an endless sequence: a 1 s pause, the hand
/// fades in at its start point, slides 2 units (left, right) or 1 unit (up, down) in the swipe direction,
/// fades out, and starts over. Positions are local to the hand's parent, below the level's centre.
class HandAnimation : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Id of the demonstration's tween sequence; only one runs at a time.
    static constexpr const char* HAND_MOVING_SEQ = "hand_moving_seq";
    /// Where the hand rests, invisible, between demonstrations.
    static constexpr glm::vec3 REST_POSITION{0.0f, -6.5f, 0.0f};

    /// The trail's particle emitter (scene data).
    Kelvo::RefField<engine::ParticleSystem> m_TrailParticle;

    /// Takes the hand's transform and sprite renderer from its own object and puts it at rest.
    void Configure();
    /// Stops the demonstration and puts the hand at rest: invisible, at (0, -6.5), unrotated, no trail.
    void Hide();
    /// Stops the trail, then demonstrates the direction; NONE leaves a running demonstration going.
    void AnimateByDirection(Kelvo::Trezmo::Player::PlayerMovementType direction);
    /// Demonstrates a swipe to the right: x from -1 to 1 at y -6.5, unrotated.
    void SwipeRight();
    /// Demonstrates a swipe to the left: x from 1 to -1 at y -6.5, unrotated.
    void SwipeLeft();
    /// Demonstrates a swipe up: y from -6.5 to -5.5 at x 0.5, turned by 90 degrees.
    void SwipeUp();
    /// Demonstrates a swipe down: y from -5.5 to -6.5 at x 0.5, turned by 90 degrees.
    void SwipeDown();

private:
    void Demonstrate(glm::vec3 start, float rotation, bool alongX, float end);
    void StopTrail();
    void StartTrail();

    Kelvo::RefField<engine::Transform> m_Transform;
    Kelvo::RefField<engine::SpriteRenderer> m_Renderer;
};

} // namespace Kelvo::Trezmo::Tutorial
