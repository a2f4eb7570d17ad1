// SpikeTile: a spike block that puts a spike row on each plain floor cell beside it.
#pragma once

#include "core/Field.h"
#include "core/List.h"
#include "puzzle/tiles/BaseTileBehaviour.h"
#include "puzzle/tiles/SpikeTrigger.h"

#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

namespace Kelvo::Trezmo::Tiles {

/// An unpaintable block. At Configure it places one spike row on each orthogonal neighbour that is plain floor
/// (a start or fillable cell), in the order up, left, right, down, pointing away from the block.
class SpikeTile : public BaseTileBehaviour {
public:
    /// Id of the blink sequence stopped when the block goes.
    static constexpr const char* BLINK_SEQUENCE_ID = "spike_tile_blink_sequence";

    /// The spike row's template; its object carries a SpikeTrigger and a trigger collider over the cell.
    Kelvo::Field<engine::PrefabPtr> m_TriggerPrefab;
    /// Colour from the template; kept for the art, no behaviour reads it.
    Kelvo::Field<engine::Color> m_OriginalColor;
    /// Colour from the template; kept for the art, no behaviour reads it.
    Kelvo::Field<engine::Color> m_WallColor;

    /// Places the spike rows on the qualifying neighbours.
    void Configure() override;
    /// Makes one spike row, a child of this block, centred on the cell whose lower-left corner is `worldPos`
    /// and turned `angle` degrees (counter-clockwise); configures it and appends it to the rows.
    void AddSpikes(glm::vec3 worldPos, float angle);
    /// Releases the fields, then stops the blink sequence.
    void OnDestroy() override;

    /// The spike rows made so far, in the order they were added.
    const Kelvo::List<engine::Ref<SpikeTrigger>>& triggers() const { return m_Triggers; }

private:
    Kelvo::List<engine::Ref<SpikeTrigger>> m_Triggers;
};

} // namespace Kelvo::Trezmo::Tiles
