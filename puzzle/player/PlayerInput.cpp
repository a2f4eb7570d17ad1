// PlayerInput: touch phases, the swipe sectors and the tutorial gate.
#include "puzzle/player/PlayerInput.h"

#include "puzzle/flow/GameManager.h"
#include "puzzle/player/Player.h"
#include "feedback/HandAnimation.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Kelvo::Trezmo::Player {
namespace {

// Turns the first touch into slide directions for the player. Update passes each phase to its
// handler; HandleMove measures the step since the last stored position, picks a direction and
// calls MoveDirection, which refuses it if it does not match the next pending instruction. One
// touch can send several directions before it is lifted. The last swipe's time and direction are
// kept between calls to hold back quick repeats.
float Now() { return static_cast<float>(engine::Time::timeSinceLevelLoad()); }

Kelvo::Trezmo::Tutorial::HandAnimation* Hand() {
    auto* manager = Kelvo::Trezmo::GameManager::Instance();
    return manager ? manager->handAnimation() : nullptr;
}

} // namespace

void PlayerInput::Configure(Player* player) {
    m_Manager = player;
    canPlay = false;
    m_LastActionTime = 0.0f;
    // Empties the list, so instructions have to be given after Configure, not before.
    m_Instructions = Kelvo::List<PlayerMovementType>();
}

void PlayerInput::ForceMovingFollowInstructions(const Kelvo::List<PlayerMovementType>& instructions) {
    m_Instructions = instructions;
    if (m_Instructions.empty()) return;
    if (auto* hand = Hand()) hand->AnimateByDirection(m_Instructions[0]);
}

void PlayerInput::Update() {
    if (!canPlay || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began: HandleTouch(touch.position); break;
    case engine::TouchPhase::Moved:
        // A move can arrive without its Began, for instance when canPlay is switched on with the
        // finger already down. The start is then rebuilt from the delta, so the step is not
        // measured from an older touch.
        if (!m_TouchSeen) HandleTouch(touch.position - touch.deltaPosition);
        HandleMove(touch.position);
        break;
    case engine::TouchPhase::Ended: HandleRelease(touch.position); break;
    default: break; // stationary and cancelled change nothing
    }
}

void PlayerInput::HandleTouch(glm::vec2 position) {
    m_LastTouchPosition = position;
    m_TouchSeen = true;
}

void PlayerInput::HandleRelease(glm::vec2) {
    // With the direction forgotten, a new touch may repeat the same slide without waiting out
    // DELAY_BETWEEN_MOVING.
    m_LastMovementType = PlayerMovementType::NONE;
    m_ContinuousMovementCount = 0;
    m_TouchSeen = false;
}

PlayerMovementType PlayerInput::DirectionOfSwipe(glm::vec2 delta, float& distance) {
    float angle = std::atan2(delta.y, delta.x) * 57.29578f;
    if (angle < 0.0f) angle += 360.0f;
    // Rounded to a ten-thousandth of a degree, so a movement exactly on a sector edge falls where the table
    // puts it and not on the side the float rounding of atan2 happens to pick.
    angle = std::round(angle * 10000.0f) / 10000.0f;
    // The sectors differ in width: RIGHT 90 degrees, UP 120, LEFT 60, DOWN 90. Edges 30 and 300 go
    // to RIGHT, 150 to UP, 210 to LEFT. A delta of (3, 4) lies at about 53.13 degrees: UP,
    // distance 4.
    if (angle <= 30.0f || angle >= 300.0f) {
        distance = std::abs(delta.x);
        return PlayerMovementType::RIGHT;
    }
    if (angle <= 150.0f) {
        distance = std::abs(delta.y);
        return PlayerMovementType::UP;
    }
    if (angle <= 210.0f) {
        distance = std::abs(delta.x);
        return PlayerMovementType::LEFT;
    }
    distance = std::abs(delta.y);
    return PlayerMovementType::DOWN;
}

void PlayerInput::HandleMove(glm::vec2 position) {
    const glm::vec2 delta = position - m_LastTouchPosition.get();
    // Stored even when the step proves too short, so each event is judged on its own step.
    m_LastTouchPosition = position;
    float distance = 0.0f;
    const PlayerMovementType direction = DirectionOfSwipe(delta, distance);
    if (!(distance > MIN_ONE_SWIPE_DISTANCE)) return;
    const float now = Now();
    // Only a repeat of the same direction has to wait; a turn passes at once.
    if (direction == m_LastMovementType.get() && now - m_LastActionTime < DELAY_BETWEEN_MOVING) return;
    MoveDirection(direction);
    m_LastActionTime = now;
    m_LastMovementType = direction;
}

void PlayerInput::MoveDirection(PlayerMovementType direction) {
    if (!m_Instructions.empty()) {
        if (direction != m_Instructions[0]) return;
        // Removed before the hand is updated, so index 0 is then the next step: with RIGHT, UP
        // pending, a swipe right makes the hand show UP.
        m_Instructions.RemoveAt(0);
    }
    if (auto* hand = Hand()) {
        if (!m_Instructions.empty())
            hand->AnimateByDirection(m_Instructions[0]);
        else
            hand->Hide();
    }
    if (m_Manager) m_Manager->MoveDirection(direction);
    m_ContinuousMovementCount += 1;
}

} // namespace Kelvo::Trezmo::Player
