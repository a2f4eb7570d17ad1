// ShifterTile: the deflection table and the shifter's reaction.
#include "puzzle/tiles/ShifterTile.h"

#include "feedback/SoundManager.h"

namespace Kelvo::Trezmo::Tiles {

using Player::PlayerMovementType;

// Maps an incoming direction to an outgoing one by the tile's kind, and plays the matching
// animation and sound. The direction lookup changes no state, so asking for it does not trigger
// the animation; Action does that separately.
void ShifterTile::Configure() {
    FillableTile::Configure();
    AnimateIdle();
}

// Only one vertical direction is tested per kind, and everything else shares the other result. For
// SHIFTER_TOP_RIGHT, UP gives LEFT and RIGHT gives DOWN, but LEFT, DOWN and NONE give DOWN too.
PlayerMovementType ShifterTile::CalculateShiftDirection(PlayerMovementType comingMovementType) const {
    const bool up = comingMovementType == PlayerMovementType::UP;
    const bool down = comingMovementType == PlayerMovementType::DOWN;
    switch (m_Type.get()) {
    case WorldTileType::SHIFTER_TOP_RIGHT: return up ? PlayerMovementType::LEFT : PlayerMovementType::DOWN;
    case WorldTileType::SHIFTER_TOP_LEFT: return up ? PlayerMovementType::RIGHT : PlayerMovementType::DOWN;
    case WorldTileType::SHIFTER_DOWN_RIGHT: return down ? PlayerMovementType::LEFT : PlayerMovementType::UP;
    case WorldTileType::SHIFTER_DOWN_LEFT: return down ? PlayerMovementType::RIGHT : PlayerMovementType::UP;
    default: return PlayerMovementType::NONE;
    }
}

void ShifterTile::Action() {
    // Looked up again while the reference is empty, so a missing animator costs only the animation
    // and the sound still plays.
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->Play("action");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayShifter();
}

void ShifterTile::AnimateIdle() {
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->Play("idle");
}

} // namespace Kelvo::Trezmo::Tiles
