// Player: configuration, play switch, death, revive, win and the cell lookups of the character.
#include "puzzle/player/Player.h"

#include "feedback/SoundManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelLoader.h"
#include "puzzle/player/PlayerDisplay.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"

#include "engine/object/Transform.h"
#include "engine/tilemap/Tilemap.h"

namespace Kelvo::Trezmo::Player {
namespace {

// Forwards calls to the character's display, movement and input, and answers cell lookups through
// the game manager's level loader. Configure has to come first, because it stores the manager that
// Die and the lookups go through; play then stays off until CanPlay(true). Win, Die and Resume
// work on the parts one by one and set the input switch directly instead of going through CanPlay.
// A sibling that is not set is skipped.
Kelvo::Trezmo::SoundManager* Sound() { return Kelvo::Trezmo::SoundManager::Instance(); }

} // namespace

void Player::Start() { transform().SetPosition(PARKED_POSITION); }

void Player::Configure(GameManager* manager) {
    m_GameManager = manager;
    if (m_Display) m_Display->Configure();
    if (m_Movement) m_Movement->Configure(this);
    if (m_Input) m_Input->Configure(this);
    // Runs last so that it acts on siblings that are already configured.
    CanPlay(false);
}

void Player::CanPlay(bool canPlay) {
    if (m_Input) m_Input->canPlay = canPlay;
    if (m_Movement) m_Movement->EnableCollide(canPlay);
}

void Player::SetPosition(glm::vec3 position) {
    if (m_Movement) m_Movement->SetPosition(position);
}

void Player::MoveDirection(PlayerMovementType direction) {
    if (m_Movement) m_Movement->MoveDirection(direction, false);
}

void Player::ForceMovingFollowInstructions(const Kelvo::List<PlayerMovementType>& instructions) {
    if (m_Input) m_Input->ForceMovingFollowInstructions(instructions);
}

void Player::Resume() {
    if (m_Movement) m_Movement->Resume();
    if (m_Display) {
        // Unforced is enough after a death: the state is then DIED, not IDLE, so the idle frames
        // do start.
        m_Display->AnimateIdle(false);
        m_Display->AnimateRevive();
    }
    if (auto* sound = Sound()) sound->PlayRevive();
    // Not CanPlay(true), which would also enable contacts at once.
    if (m_Input) m_Input->canPlay = true;
}

void Player::Win() {
    if (m_Movement) m_Movement->Reset();
    if (m_Display) m_Display->AnimateWin();
    if (m_Input) m_Input->canPlay = false;
}

void Player::Die() {
    GameManager* manager = m_GameManager.get();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    // Tested before anything is stopped, so on a win none of the death steps below run. Without a
    // manager or loader the test is false and the death goes ahead.
    if (loader && loader->hasFillAllTiles()) {
        manager->Win(); // a death on the last move counts as a win
        return;
    }
    if (m_Movement) m_Movement->Reset();
    if (m_Display) m_Display->AnimateDie();
    if (m_Input) m_Input->canPlay = false;
    if (auto* sound = Sound()) sound->PlayDeath();
    // Called last, when movement, display and input have already been put into their death state.
    if (manager) manager->Lose();
}

bool Player::hasJustRevived() const { return m_Movement && m_Movement->hasJustRevived(); }

// Goes from manager to loader to map and returns empty as soon as one of them is missing; the two
// tile lookups below do the same.
Tiles::WorldTilePtr Player::GetWorldTileByWorldPosition(glm::vec3 position) const {
    GameManager* manager = m_GameManager.get();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    if (!map) return nullptr;
    glm::ivec3 cell = map->WorldToCell({position.x, position.y, 0.0f});
    // Tile records are kept for cells of the form (x, y, 0), so the z from the conversion is
    // dropped.
    cell.z = 0;
    return loader->GetWorldTileByTilePos(cell);
}

// Reads the map itself rather than the loader's records, using the cell just as WorldToCell
// returns it.
engine::TileBase* Player::GetTileBaseByWorldPosition(glm::vec3 position) const {
    GameManager* manager = m_GameManager.get();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    if (!map) return nullptr;
    return map->GetTile(map->WorldToCell({position.x, position.y, 0.0f}));
}

engine::TileBase* Player::GetTileBaseByCellPosition(glm::ivec3 cell) const {
    GameManager* manager = m_GameManager.get();
    Level::LevelLoader* loader = manager ? manager->levelLoader() : nullptr;
    engine::Tilemap* map = loader ? loader->LevelMapHandler() : nullptr;
    return map ? map->GetTile(cell) : nullptr;
}

void Player::AnimateIdle() {
    if (m_Display) m_Display->AnimateIdle(false);
}

void Player::AnimateRun() {
    if (m_Display) m_Display->AnimateRun();
}

void Player::UpdateTheme() {
    if (m_Display) m_Display->UpdateTheme();
}

} // namespace Kelvo::Trezmo::Player
