// ShifterTile: a paintable cell with a diagonal deflector that gives the sliding character a new direction.
#pragma once

#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/level/WorldTileType.h"
#include "core/PlayerMovementType.h"
#include "puzzle/tiles/FillableTile.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace Kelvo::Trezmo::Tiles {

/// A shifter. Its object carries the tag "Shifter" and a trigger collider; the character asks it for the
/// new direction when a contact begins and takes that direction at its next stop.
class ShifterTile : public FillableTile {
public:
    /// Animation states "idle" and "action" (template); the object's own animator when empty.
    Kelvo::RefField<engine::Animator> m_Animator;
    /// Declared by the template; no behaviour reads it.
    Kelvo::RefField<engine::SpriteRenderer> m_Renderer;
    /// One of the four shifter kinds (template of each kind).
    Kelvo::Field<WorldTileType> m_Type{WorldTileType::SHIFTER_TOP_RIGHT};

    /// The paintable set-up, then "idle".
    void Configure() override;
    /// The direction the deflector sends a character that arrives moving `comingMovementType`:
    /// TOP_RIGHT: UP -> LEFT, else DOWN; TOP_LEFT: UP -> RIGHT, else DOWN; DOWN_RIGHT: DOWN -> LEFT, else UP;
    /// DOWN_LEFT: DOWN -> RIGHT, else UP; NONE for any other m_Type.
    Player::PlayerMovementType CalculateShiftDirection(Player::PlayerMovementType comingMovementType) const;
    /// Plays "action" and the shifter sound.
    void Action();
    /// Plays "idle".
    void AnimateIdle();
};

} // namespace Kelvo::Trezmo::Tiles
