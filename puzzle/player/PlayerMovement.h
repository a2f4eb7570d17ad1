// PlayerMovement: the sliding character's physics: the direction queue, painting, teleports, the wall test
// and the trigger contacts with hazards, coins and shifters.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/Field.h"
#include "core/List.h"
#include "core/RefField.h"
#include "puzzle/player/MovementTypeWithTime.h"
#include "core/PlayerMovementType.h"

#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Collider2D;
}

namespace Kelvo::Trezmo {
class GameManager;
}

namespace Kelvo::Trezmo::Tiles {
class WorldTile;
}

namespace Kelvo::Trezmo::Player {

class Player;

/// Moves the character one cell per physics step in the current direction until the 0.8-unit ray along its
/// right vector meets the wall mask. Every paintable cell it passes is painted; a teleport cell moves it to its
/// partner. Directions asked for during a slide wait in a queue and are taken at the next landing.
class PlayerMovement : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// Length of the wall ray, in world units.
    static constexpr float WALL_RAY_DISTANCE = 0.8f;
    /// Queued directions older than this many seconds are dropped when they come up.
    static constexpr float QUEUE_ENTRY_LIFETIME = 1.0f;

    /// The character's body (scene data): dynamic, no gravity, moved by velocity.
    Kelvo::RefField<engine::Rigidbody2D> m_Rigidbody;
    /// Layers the wall test hits (scene data): "Wall" and not "Default".
    Kelvo::Field<engine::LayerMask> m_WhatIsWallMask;
    /// Speed factor: the distance per step is m_Speed x step x step (1 cell at 0.02 s with 2500).
    float m_Speed = 2500.0f;

    /// The character's transform, cached on first use.
    engine::Transform& VTransform();

    /// Starts a level: remembers the facade, empties the queue, stands still facing right, ignores contacts.
    void Configure(Player* player);
    /// Puts the body at (position.x, position.y). That cell is also where a revive before any slide lands.
    void SetPosition(glm::vec3 position);
    /// Queues a direction (at the head when forceFirst) and starts it at once when the character stands.
    /// NONE queues nothing but still takes the next queued direction when standing.
    void MoveDirection(PlayerMovementType direction, bool forceFirst);
    /// Revives: the centre of the last cell slid through, upright, just revived (contacts wait for a move).
    void Resume();
    /// Stops: empty queue, standing, no velocity, contacts ignored (win and death).
    void Reset();
    /// Whether trigger contacts are acted on.
    void EnableCollide(bool canCollide);
    /// True from Resume() until the next MoveDirection.
    bool hasJustRevived() const { return m_HasJustRevived; }

    /// Direction of the slide in progress; NONE while standing.
    PlayerMovementType currentMovementType() const { return m_CurrentMovementType; }
    /// The last direction taken from the queue.
    PlayerMovementType lastMovementType() const { return m_LastMovementType; }
    /// Unit vector of the current or last slide.
    glm::vec2 currentDirection() const { return m_CurrentDirection; }
    /// Whether trigger contacts are acted on now.
    bool canCollide() const { return m_CanCollide; }
    /// Number of directions waiting in the queue.
    int queuedCount() const { return m_MovementQueue.Count(); }
    /// The directions waiting, head first.
    const Kelvo::List<MovementTypeWithTime>& movementQueue() const { return m_MovementQueue; }
    /// Lower-left corner of the last cell sampled while sliding (or of the cell given to SetPosition).
    glm::vec2 lastWorldPosition() const { return m_LastWorldPosition; }

    /// Each physics step while sliding: velocity, the cell under the body, painting, teleport, wall test.
    void FixedUpdate() override;
    /// A trigger contact began: acted on at the end of the frame when contacts are enabled now.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Asks the game manager to shake the camera away from the wall hit by the current slide.
    void ShakeCameraByDirection();

private:
    Kelvo::Trezmo::GameManager* Manager() const;
    PlayerMovementType GetCurrentMovementTypeFromQueue();
    void SetOrientation(glm::vec2 direction);
    void HandleCollision();
    void HandleTeleport(const Kelvo::Trezmo::Tiles::WorldTile& tile);
    void AddLandingEffect(glm::vec3 position, float rotation);
    engine::Routine DoHandleContact(engine::Ref<engine::Collider2D> other, int resetCount, PlayerMovementType incoming);
    void Die(const std::string& message);
    void PlaceAt(glm::vec2 position);

    Kelvo::RefField<engine::Transform> m_Transform;
    Kelvo::RefField<Player> m_Manager;
    Kelvo::List<MovementTypeWithTime> m_MovementQueue;
    Kelvo::Field<PlayerMovementType> m_CurrentMovementType{PlayerMovementType::NONE};
    Kelvo::Field<PlayerMovementType> m_LastMovementType{PlayerMovementType::NONE};
    Kelvo::Field<glm::vec2> m_CurrentDirection{glm::vec2(1.0f, 0.0f)};
    bool m_CanCollide = false;
    bool m_NotMoveYet = true;
    bool m_HasJustRevived = false;
    Kelvo::Field<glm::vec2> m_LastWorldPosition;
    bool m_Teleporting = false;
    Kelvo::Field<glm::ivec3> m_TargetTeleportLocalPosition{glm::ivec3(0, 0, 0)};
    // Counts Reset() calls, so a contact that began before a death or win does not act after it.
    int m_ResetCount = 0;
};

} // namespace Kelvo::Trezmo::Player
