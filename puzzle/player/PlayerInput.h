// PlayerInput: turns finger movement into slide directions and holds the tutorial's fixed order of swipes.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/List.h"
#include "core/PlayerMovementType.h"
#include "core/RefField.h"

#include <glm/vec2.hpp>

namespace Kelvo::Trezmo::Player {

class Player;

/// Reads touch 0 every frame. A swipe is measured between two consecutive frames of a moving finger: more
/// than 8 screen pixels along the sector's axis sends a direction; the same direction again in the same touch
/// waits 0.5 s. While tutorial instructions remain, only the expected direction gets through.
class PlayerInput : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Smallest movement in one frame, in raw screen pixels, that counts as a swipe.
    static constexpr float MIN_ONE_SWIPE_DISTANCE = 8.0f;
    /// Smallest movement in one frame while the finger keeps going (same value as a single swipe).
    static constexpr float MIN_CONTINUOUS_SWIPE_DISTANCE = 8.0f;
    /// Seconds before the same direction is sent again during one touch.
    static constexpr float DELAY_BETWEEN_MOVING = 0.5f;

    /// Input is accepted only while true (written by the facade).
    bool canPlay = false;

    /// Starts a level: remembers the facade, no input yet, no instructions.
    void Configure(Player* player);
    /// Makes the given list (shared, not copied) the tutorial's instructions and shows the first one.
    void ForceMovingFollowInstructions(const Kelvo::List<PlayerMovementType>& instructions);
    /// Sends a direction through the tutorial gate to the facade.
    void MoveDirection(PlayerMovementType direction);
    /// The swipe test for the finger being at `position` this frame.
    void HandleMove(glm::vec2 position);
    /// The finger went down at `position`.
    void HandleTouch(glm::vec2 position);
    /// The finger was lifted: the next touch may repeat the last direction at once.
    void HandleRelease(glm::vec2 position);

    /// The direction a finger movement of `delta` pixels points to, by the angle sectors; `distance` gets the
    /// movement along that direction's axis.
    static PlayerMovementType DirectionOfSwipe(glm::vec2 delta, float& distance);

    /// Tutorial directions still to be swiped, head first.
    const Kelvo::List<PlayerMovementType>& instructions() const { return m_Instructions; }
    /// Directions sent during the current touch.
    int continuousMovementCount() const { return m_ContinuousMovementCount; }

    /// Every frame: touch 0's phase drives HandleTouch, HandleMove and HandleRelease.
    void Update() override;

private:
    Kelvo::RefField<Player> m_Manager;
    float m_LastActionTime = 0.0f;
    Kelvo::Field<PlayerMovementType> m_LastMovementType{PlayerMovementType::NONE};
    Kelvo::List<PlayerMovementType> m_Instructions;
    int m_ContinuousMovementCount = 0;
    Kelvo::Field<glm::vec2> m_LastTouchPosition;
    // Whether the current touch's start was seen; a finger already down when play begins starts from its
    // previous position, not from a stale one.
    bool m_TouchSeen = false;
};

} // namespace Kelvo::Trezmo::Player
