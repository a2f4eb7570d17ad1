// PlayerMovement: the direction queue, the slide in physics steps, painting, teleports, landing and contacts.
#include "puzzle/player/PlayerMovement.h"

#include "core/Logger.h"
#include "core/ObjectPooler.h"
#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/level/WorldTileUtils.h"
#include "puzzle/player/LandingEffect.h"
#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/tiles/Coin.h"
#include "puzzle/tiles/FillableTile.h"
#include "puzzle/tiles/RockHeadTile.h"
#include "puzzle/tiles/ShifterTile.h"
#include "puzzle/tiles/TeleportTile.h"
#include "puzzle/level/WorldTile.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Kelvo::Trezmo::Player {
namespace {

// Moves the character as a chain of straight slides. MoveDirection queues a direction and starts
// it if the character stands; FixedUpdate then sets the velocity, paints the cell under the body,
// teleports and tests for the wall, and a landing calls MoveDirection again for the next queued
// entry. m_CurrentMovementType is the switch they share: while it is NONE, FixedUpdate does
// nothing. Trigger contacts run beside this and are settled at the end of the frame. Configure
// must come first, because without m_Manager no tile is found and FixedUpdate returns before the
// wall test, so a slide would not end.
constexpr glm::ivec3 kNoTeleportTarget{-1000, -1000, 0};

float Now() { return static_cast<float>(engine::Time::timeSinceLevelLoad()); }

} // namespace

engine::Transform& PlayerMovement::VTransform() {
    if (!m_Transform) m_Transform = &transform();
    return *m_Transform;
}

// Prefers the facade's game manager and falls back to the singleton, which is asked for only when
// it exists. The result can be null, so callers test it.
GameManager* PlayerMovement::Manager() const {
    if (m_Manager && m_Manager->gameManager()) return m_Manager->gameManager();
    return GameManager::s_InstanceExists() ? GameManager::Instance() : nullptr;
}

void PlayerMovement::Configure(Player* player) {
    m_Manager = player;
    m_MovementQueue = Kelvo::List<MovementTypeWithTime>();
    m_CurrentMovementType = PlayerMovementType::NONE;
    m_CurrentDirection = glm::vec2(1.0f, 0.0f);
    m_CanCollide = false;
    m_LastWorldPosition = glm::vec2(VTransform().position());
}

void PlayerMovement::SetPosition(glm::vec3 position) {
    PlaceAt({position.x, position.y});
    // A revive before the first slide lands here: the start cell, where the game manager puts the character.
    const Tiles::WorldTilePtr tile = m_Manager ? m_Manager->GetWorldTileByWorldPosition(position) : nullptr;
    // The stored value is a cell's lower-left corner, and Resume adds the half cell back. Without
    // a tile, (3.5, -1.5) is stored as (3, -2) and revived at (3.5, -1.5).
    m_LastWorldPosition = tile ? glm::vec2(tile->WorldLocation()) : glm::vec2(position.x, position.y) - glm::vec2(0.5f);
}

void PlayerMovement::PlaceAt(glm::vec2 position) {
    // The transform leads and the body follows before the next step, so a rotation set in the same call does
    // not put an older position back on the body.
    engine::Transform& t = VTransform();
    t.SetPosition({position.x, position.y, t.position().z});
}

void PlayerMovement::SetOrientation(glm::vec2 direction) {
    // A direction of (0, 1) gives 90 degrees and (-1, 0) gives 180, so the right vector points
    // along the slide. HandleCollision casts its ray along that vector.
    VTransform().SetRotation(glm::degrees(std::atan2(direction.y, direction.x)));
}

void PlayerMovement::MoveDirection(PlayerMovementType direction, bool forceFirst) {
    if (m_NotMoveYet) {
        m_NotMoveYet = false;
        if (GameManager* manager = Manager()) manager->HandleFirstSwipe();
    }
    if (m_HasJustRevived) {
        m_HasJustRevived = false;
        m_CanCollide = true;
    }
    if (direction != PlayerMovementType::NONE) {
        MovementTypeWithTime entry(direction, Now());
        if (forceFirst)
            m_MovementQueue.Insert(0, entry);
        else
            m_MovementQueue.Add(entry);
    }
    if (m_CurrentMovementType != PlayerMovementType::NONE) return; // the entry waits for the next landing
    const PlayerMovementType next = GetCurrentMovementTypeFromQueue();
    m_CurrentMovementType = next;
    m_LastMovementType = next;
    // NONE has no vector of its own, so the previous one stays and the line below still has a
    // direction to face.
    if (next != PlayerMovementType::NONE) m_CurrentDirection = MovementTypeToVector(next);
    SetOrientation(m_CurrentDirection);
}

// Takes entries from the head until one is young enough, and drops the stale ones for good. An
// entry queued at 3.0 s is used at 3.9 s but dropped at 4.2 s, and the one behind it is tried
// next.
PlayerMovementType PlayerMovement::GetCurrentMovementTypeFromQueue() {
    const float now = Now();
    while (!m_MovementQueue.empty()) {
        const MovementTypeWithTime entry = m_MovementQueue[0];
        m_MovementQueue.RemoveAt(0);
        if (now - entry.time <= QUEUE_ENTRY_LIFETIME) return entry.type;
    }
    return PlayerMovementType::NONE;
}

// Leaves m_CurrentMovementType alone, so it relies on Reset having ended the slide; otherwise the
// next FixedUpdate would move the character on.
void PlayerMovement::Resume() {
    PlaceAt(m_LastWorldPosition.get() + glm::vec2(0.5f));
    VTransform().SetRotation(0.0f);
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0.0f, 0.0f});
    m_HasJustRevived = true;
}

void PlayerMovement::Reset() {
    m_MovementQueue.Clear();
    m_CurrentMovementType = PlayerMovementType::NONE;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0.0f, 0.0f});
    m_CanCollide = false;
    // Contacts still waiting for the end of the frame hold the old count and see the difference.
    ++m_ResetCount;
}

void PlayerMovement::EnableCollide(bool canCollide) { m_CanCollide = canCollide; }

void PlayerMovement::FixedUpdate() {
    if (m_CurrentMovementType == PlayerMovementType::NONE) return;
    if (m_Manager && m_Manager->m_Display) m_Manager->m_Display->AnimateRun();
    // With a 0.02 s step the velocity is 2500 x 0.02 = 50 units per second, one cell per step.
    // Distance grows with the square of the step: at 0.04 s it would be 4 cells, and the cells in
    // between would stay unpainted, since only the cell under the body is looked at.
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_CurrentDirection.get() * engine::Time::fixedDeltaTime() * m_Speed);

    const glm::vec3 here = VTransform().position();
    const Tiles::WorldTilePtr tile = m_Manager ? m_Manager->GetWorldTileByWorldPosition(here) : nullptr;
    if (!tile) return;
    const glm::ivec3 cell = tile->LocalPlace();
    // After a teleport the target is the arrival cell, and m_Teleporting stops that cell from
    // sending the character straight back. The first sample in another cell lifts the block,
    // before the teleport test further down.
    if (cell != m_TargetTeleportLocalPosition.get()) {
        m_Teleporting = false;
        m_TargetTeleportLocalPosition = kNoTeleportTarget;
    }
    m_LastWorldPosition = glm::vec2(tile->WorldLocation());

    const Tiles::WorldTileType type = tile->Type();
    if (Tiles::WorldTileUtils::IsFillableTile(type)) {
        engine::GameObject* object = tile->RefGameObject();
        Tiles::FillableTile* fillable = object ? object->GetComponent<Tiles::FillableTile>() : nullptr;
        // A cell already painted is skipped, so the loader is told of each painting only once.
        if (fillable && !fillable->hasFilled()) {
            fillable->Fill();
            GameManager* manager = Manager();
            if (Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr) loader->FillTileByPos(cell);
        }
    }
    if (Tiles::WorldTileUtils::IsTeleportTile(type) && !m_Teleporting) HandleTeleport(*tile);
    // After a teleport in this step the ray starts at the destination, because PlaceAt has already
    // moved the transform.
    HandleCollision();
}

void PlayerMovement::HandleTeleport(const Tiles::WorldTile& tile) {
    GameManager* manager = Manager();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    if (!loader) return;
    const auto pair = loader->GetWorldTileByType(tile.Type());
    // A teleport kind on a single cell has no partner: the cell is then a plain paintable cell.
    if (pair.size() < 2) return;
    if (!pair[0] || !pair[1]) return;
    // The order of the pair is not relied on: whichever entry is not the cell just entered becomes
    // the destination.
    const Tiles::WorldTile& destination = pair[0]->LocalPlace() == tile.LocalPlace() ? *pair[1] : *pair[0];
    if (m_Manager) m_Manager->AnimateIdle();
    PlaceAt(glm::vec2(destination.WorldLocation()) + glm::vec2(0.5f));
    // The slide goes on: m_CurrentMovementType keeps its value, so the next step restores the
    // velocity unless the wall test lands the character first.
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0.0f, 0.0f});
    if (engine::GameObject* from = tile.RefGameObject())
        if (auto* teleport = from->GetComponent<Tiles::TeleportTile>()) teleport->EnterTeleport();
    if (engine::GameObject* to = destination.RefGameObject())
        if (auto* teleport = to->GetComponent<Tiles::TeleportTile>()) teleport->EnterTeleport();
    MoveDirection(m_LastMovementType, true);
    m_Teleporting = true;
    m_TargetTeleportLocalPosition = destination.LocalPlace();
}

void PlayerMovement::HandleCollision() {
    engine::Transform& t = VTransform();
    const glm::vec2 origin(t.position());
    const glm::vec2 right(t.right());
    // From a cell's centre a wall in the next cell begins 0.5 away and is hit by the 0.8 ray,
    // while one a cell further begins at 1.5 and is not. The slide therefore ends in the last open
    // cell.
    if (!engine::Physics2D::Raycast(origin, right, WALL_RAY_DISTANCE, m_WhatIsWallMask.get())) return;

    // Must be cleared before the MoveDirection call below, which returns early during a slide.
    // m_CurrentDirection stays, and the camera shake still reads it.
    m_CurrentMovementType = PlayerMovementType::NONE;
    if (m_Manager) m_Manager->AnimateIdle();
    ShakeCameraByDirection();
    if (auto* sound = SoundManager::Instance()) sound->PlayHitWall();
    const Tiles::WorldTilePtr tile = m_Manager ? m_Manager->GetWorldTileByWorldPosition(t.position()) : nullptr;
    // Takes out any offset left by the slide: at x = 4.7 in the cell starting at 4, the character
    // is put at 4.5.
    if (tile) PlaceAt(glm::vec2(tile->WorldLocation()) + glm::vec2(0.5f));
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0.0f, 0.0f});
    // Standing on the wall it hit: the up vector now points away from the wall.
    t.SetRotation(t.rotation() + 90.0f);
    // Half a unit against the up vector is the wall's face. After a slide to the right that ends
    // at x = 4.5, up is (-1, 0) and the effect appears at x = 5.
    AddLandingEffect(t.position() - 0.5f * t.up(), t.rotation());
    // NONE adds no entry and only takes the next one. With an empty queue the call is left out,
    // because it would end in SetOrientation and undo the landing rotation.
    if (!m_MovementQueue.empty()) MoveDirection(PlayerMovementType::NONE, false);
}

void PlayerMovement::AddLandingEffect(glm::vec3 position, float rotation) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    engine::GameObject* object = pooler ? pooler->GetPooledObject("Landing Effect") : nullptr;
    if (!object) return;
    LandingEffect* effect = object->GetComponent<LandingEffect>();
    if (!effect) {
        Logger::e("The pooled \"Landing Effect\" object has no LandingEffect.");
        return;
    }
    // Placed before it is activated, so the pooled object does not show up where it was last used.
    effect->VTransform().SetPosition(position);
    effect->VTransform().SetRotation(rotation);
    object->SetActive(true);
    // The callback may run after the object is gone, so it holds a Ref and tests it instead of
    // keeping the raw pointer.
    engine::Ref<engine::GameObject> ref(object);
    effect->Show([ref] {
        if (engine::GameObject* go = ref.get()) go->SetActive(false);
    });
}

void PlayerMovement::ShakeCameraByDirection() {
    if (GameManager* manager = Manager()) manager->ShakeCameraByDirection(m_CurrentDirection);
}

void PlayerMovement::OnTriggerEnter2D(engine::Collider2D& other) {
    // Decided when the contact begins: enabling contacts later in the frame does not bring this
    // one back.
    if (!m_CanCollide) return;
    // The direction that carried the character into the cell. Contacts begin one physics step after the overlap,
    // by which time a shifter's closed side may already have stopped the slide: the turn is worked out from the
    // slide that entered, not from the standing character (which would send it back where it came from).
    const PlayerMovementType incoming =
        m_CurrentMovementType != PlayerMovementType::NONE ? static_cast<PlayerMovementType>(m_CurrentMovementType)
                                                       : static_cast<PlayerMovementType>(m_LastMovementType);
    StartRoutine(DoHandleContact(engine::Ref<engine::Collider2D>(&other), m_ResetCount, incoming));
}

// Parameters are taken by value because the routine outlives the call that starts it; a reference
// to a caller's temporary would dangle after the wait.
engine::Routine PlayerMovement::DoHandleContact(engine::Ref<engine::Collider2D> other, int resetCount,
                                                PlayerMovementType incoming) {
    co_await engine::EndOfFrame{};
    engine::Collider2D* collider = other.get();
    if (!collider) co_return; // gone with its object during the frame
    engine::GameObject& object = collider->gameObject();
    // A death or a win earlier in this frame stopped the character: a shifter must not set it sliding again
    // and a second hazard must not kill it twice. Coins touched before that still count.
    const bool stopped = resetCount != m_ResetCount;
    if (object.CompareTag("Shifter")) {
        if (stopped) co_return;
        if (auto* shifter = object.GetComponent<Tiles::ShifterTile>()) {
            // Put at the head, so the turn comes before swipes queued during the slide. It starts
            // at once if the character has stopped, otherwise at the landing.
            MoveDirection(shifter->CalculateShiftDirection(incoming), true);
            shifter->Action();
        }
    } else if (object.CompareTag("Big Head")) {
        auto* rockHead = object.GetComponent<Tiles::RockHeadTile>();
        if (rockHead && rockHead->isAttacking() && !stopped) Die("Player should be died by Porcupine Fish!");
    } else if (object.CompareTag("Cannon Bullet")) {
        if (!stopped) Die("Player should be died by Cannon Bullet!");
    } else if (object.CompareTag("Skull")) {
        if (!stopped) Die("Player should be died by Skull!");
    } else if (object.CompareTag("Death Zone")) {
        if (!stopped) Die("Player should be died by Death Zone!");
    } else if (object.CompareTag("Coin")) {
        if (GameManager* manager = Manager()) manager->CollectCoinAt(object.transform().position());
        if (auto* coin = object.GetComponent<Tiles::Coin>()) coin->AnimateCollected();
    }
}

void PlayerMovement::Die(const std::string& message) {
    Logger::e(message);
    if (m_Manager) m_Manager->Die();
}

} // namespace Kelvo::Trezmo::Player
