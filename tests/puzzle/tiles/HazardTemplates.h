// HazardTemplates: object templates of the hazard cells for the hazard tests, laid out as the game's are.
#pragma once

#include "puzzle/level/WorldTileType.h"
#include "puzzle/tiles/SkullMovementDirection.h"

#include "engine/object/Prefab.h"

namespace hazard_test {

/// Templates of the cells the hazard maps use: tags, layers, colliders, bodies and animator states as the
/// hazards expect them, with the game's animation clips.
class HazardTemplates {
public:
    /// A plain paintable cell (floor or start): a FillableTile over its fill renderer.
    static engine::PrefabPtr Fillable();
    /// A spike block whose rows are trigger boxes of 0.9 x 0.9 on "Default".
    static engine::PrefabPtr Spike();
    /// One spike row.
    static engine::PrefabPtr SpikeRow();
    /// A rock head on "Wall", tagged "Big Head", with a 1 x 1 box.
    static engine::PrefabPtr RockHead();
    /// A cannon of one of the four cannon kinds, on "Wall", tagged "Cannon", muzzle half a cell ahead.
    static engine::PrefabPtr Cannon(Kelvo::Trezmo::Tiles::WorldTileType type);
    /// The cannon's bullet: a dynamic trigger tagged "Cannon Bullet" with its explosion child "Explosion".
    static engine::PrefabPtr Bullet();
    /// A skull cell whose skull (child "Skull", tagged "Skull") starts in `direction`; effect child "Effect".
    static engine::PrefabPtr Skull(Kelvo::Trezmo::Tiles::SkullMovementDirection direction);
};

} // namespace hazard_test
