// DeathZoneTile: an unpaintable cell that kills the character on contact and shows floor until a neighbour is painted.
#pragma once

#include "core/RefField.h"
#include "puzzle/tiles/BaseTileBehaviour.h"
#include "puzzle/tiles/ITriggerByNeighborTile.h"

#include "engine/render/SpriteRenderer.h"

namespace Kelvo::Trezmo::Tiles {

/// The death zone. The kill is the character's own trigger handling (tag "Death Zone"); this component only
/// shows its floor renderer until an orthogonally adjacent cell is painted.
class DeathZoneTile : public BaseTileBehaviour, public ITriggerByNeighborTile {
public:
    /// Shown at Configure, hidden by Trigger (template).
    Kelvo::RefField<engine::SpriteRenderer> m_FillableRenderer;

    /// Shows m_FillableRenderer.
    void Configure() override;
    /// Hides m_FillableRenderer; the zone stays deadly.
    void Trigger() override;
};

} // namespace Kelvo::Trezmo::Tiles
