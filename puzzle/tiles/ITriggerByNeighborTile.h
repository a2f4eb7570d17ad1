// ITriggerByNeighborTile: what a cell offers its orthogonal neighbours to tell it they were painted.
#pragma once

namespace Kelvo::Trezmo::Tiles {

/// Implemented by the cell components that react when an adjacent paintable cell is painted (cannons and
/// death zones, which then hide their unpainted floor).
class ITriggerByNeighborTile {
public:
    virtual ~ITriggerByNeighborTile() = default;
    /// An orthogonally adjacent paintable cell was just painted.
    virtual void Trigger() = 0;
};

} // namespace Kelvo::Trezmo::Tiles
