// FillableTile: a paintable cell: unpainted until the character crosses it, then it tells its neighbours.
#pragma once

#include "core/Array.h"
#include "core/RefField.h"
#include "puzzle/tiles/BaseTileBehaviour.h"
#include "puzzle/tiles/ITriggerByNeighborTile.h"

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Kelvo::Trezmo::Tiles {

/// The paintable cell, and the base of shifters, teleports, timer walls and skulls. Its fill renderer shows
/// the unpainted floor until Fill hides it.
class FillableTile : public BaseTileBehaviour {
public:
    /// Up, right, down, left: the order of the neighbours Fill triggers.
    static constexpr int NEIGHBOR_COUNT = 4;

    /// Shown while the cell is unpainted (template); the sprite renderer of the tile's own object when empty.
    Kelvo::RefField<engine::SpriteRenderer> m_FillRenderer;

    /// False until Fill runs.
    bool hasFilled() const { return m_HasFilled; }
    /// Unpainted again, fill renderer shown, and the triggerable neighbours up, right, down and left found.
    void Configure() override;
    /// Paints the cell: hides the fill renderer and triggers the neighbours in order (again on every call).
    void Fill();
    /// The neighbour that reacts to painting at index 0 (up) to 3 (left), or nullptr.
    ITriggerByNeighborTile* TriggerNeighbor(int index) const;

private:
    bool m_HasFilled = false;
    // Components implementing ITriggerByNeighborTile, kept as engine references so a destroyed one reads empty.
    Kelvo::Array<engine::Ref<engine::Component>, NEIGHBOR_COUNT> m_TriggerNeighbors;
};

} // namespace Kelvo::Trezmo::Tiles
