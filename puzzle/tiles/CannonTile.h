// CannonTile: a cannon cell that fires its one bullet along a fixed line every 1.05 seconds.
#pragma once

#include "core/Field.h"
#include "core/RefField.h"
#include "puzzle/level/WorldTileType.h"
#include "puzzle/tiles/BaseTileBehaviour.h"
#include "puzzle/tiles/CannonBullet.h"
#include "puzzle/tiles/ITriggerByNeighborTile.h"

#include "engine/object/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"

namespace Kelvo::Trezmo::Tiles {

/// An unpaintable cell that turns its up axis along its line of fire and, from Configure on, fires its one
/// bullet 1.05 s after Configure and every 1.05 s after that, until it is destroyed. Painting a neighbouring
/// cell hides its fillable renderer.
class CannonTile : public BaseTileBehaviour, public ITriggerByNeighborTile {
public:
    /// Seconds before the first "fire" and between the end of one shot and the next "fire".
    static constexpr float FIRE_INTERVAL = 1.0f;
    /// Seconds from "fire" to the bullet leaving.
    static constexpr float FIRE_DELAY = 0.05f;

    /// The cannon kind (template): one of the four CANNON_FIRE_ kinds.
    Kelvo::Field<WorldTileType> m_Type{WorldTileType::CANNON_FIRE_UP};
    /// Renderer shown at Configure and hidden when a neighbouring cell is painted (template).
    Kelvo::RefField<engine::SpriteRenderer> m_FillableRenderer;
    /// The muzzle (template); its local position is the bullet's rest position.
    Kelvo::RefField<engine::Transform> m_FirePoint;
    /// The bullet's template; its object carries a CannonBullet.
    Kelvo::Field<engine::PrefabPtr> m_BulletPrefab;

    /// Rotation about the view axis, in degrees, that points the up axis along the kind's line of fire
    /// (-90 right, 90 left, 0 up, 180 down; 0 for any other kind).
    static float RotationOf(WorldTileType type);

    /// Turns the cannon, plays "idle", makes and readies its bullet, starts firing, shows the fillable renderer.
    void Configure() override;
    /// A neighbouring cell was painted: hides the fillable renderer.
    void Trigger() override;
    /// Releases the fields, then stops the firing routine.
    void OnDestroy() override;

    /// The cannon's bullet (empty before Configure).
    CannonBullet* bullet() const { return m_Bullet.get(); }

private:
    engine::Routine DoFire();

    Kelvo::RefField<engine::Animator> m_Animator;
    Kelvo::RefField<CannonBullet> m_Bullet;
};

} // namespace Kelvo::Trezmo::Tiles
