// Player: the facade through which the game manager, the screens and the tiles talk to the character.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/List.h"
#include "core/RefField.h"
#include "puzzle/level/WorldTile.h"
#include "core/PlayerMovementType.h"

#include <glm/vec3.hpp>

namespace engine {
class TileBase;
}

namespace Kelvo::Trezmo {
class GameManager;
}

namespace Kelvo::Trezmo::Player {

class PlayerDisplay;
class PlayerInput;
class PlayerMovement;

/// The character: one object with this facade, its movement, its input and its display. It parks far outside
/// the level until the game manager configures it and puts it on the start cell.
class Player : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The sibling display (scene data).
    Kelvo::RefField<PlayerDisplay> m_Display;
    /// The sibling input (scene data).
    Kelvo::RefField<PlayerInput> m_Input;
    /// The sibling movement (scene data).
    Kelvo::RefField<PlayerMovement> m_Movement;

    /// Where the character waits before the game manager places it.
    static constexpr glm::vec3 PARKED_POSITION{1000.0f, 1000.0f, 0.0f};

    /// Before the first frame: moves to the parked position.
    void Start() override;

    /// Level start-up: display, movement and input are configured in that order; play stays off.
    void Configure(Kelvo::Trezmo::GameManager* manager);
    /// Switches input and trigger contacts together.
    void CanPlay(bool canPlay);
    /// Puts the character at a world position (the start cell's centre).
    void SetPosition(glm::vec3 position);
    /// A swipe from the input: queued in the movement.
    void MoveDirection(PlayerMovementType direction);
    /// Hands the tutorial's instruction list to the input.
    void ForceMovingFollowInstructions(const Kelvo::List<PlayerMovementType>& instructions);
    /// Revives after a continue: last cell, idle, blinking, input on; contacts wait for the first move.
    void Resume();
    /// The level is won: the character stops and plays its win frames; input off.
    void Win();
    /// Death: turns into a win when every paintable cell is painted; otherwise stops, plays the death frames,
    /// switches input off, plays the death sound and tells the game manager.
    void Die();
    /// True from a revive until the next move.
    bool hasJustRevived() const;

    /// The world tile of the cell holding the world position (z taken as 0), or nullptr.
    Kelvo::Trezmo::Tiles::WorldTilePtr GetWorldTileByWorldPosition(glm::vec3 position) const;
    /// The level map's tile in the cell holding the world position, or nullptr.
    engine::TileBase* GetTileBaseByWorldPosition(glm::vec3 position) const;
    /// The level map's tile in the cell, or nullptr.
    engine::TileBase* GetTileBaseByCellPosition(glm::ivec3 cell) const;

    /// Shows the idle frames (unless already idle).
    void AnimateIdle();
    /// Shows the run frames (unless already running).
    void AnimateRun();
    /// Reloads the selected theme.
    void UpdateTheme();

    /// The game manager given to Configure, or nullptr.
    Kelvo::Trezmo::GameManager* gameManager() const { return m_GameManager.get(); }

private:
    Kelvo::RefField<Kelvo::Trezmo::GameManager> m_GameManager;
};

} // namespace Kelvo::Trezmo::Player
