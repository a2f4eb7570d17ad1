// WallTile: the wall cell component: its quarter renderers, wall sprites and which neighbours are walls.
#pragma once

#include "core/Dict.h"
#include "core/RefField.h"
#include "core/String.h"
#include "puzzle/tiles/BaseTileBehaviour.h"
#include "puzzle/tiles/TileDirection.h"

#include "engine/render/SpriteRenderer.h"

namespace Kelvo::Trezmo::Tiles {

/// A wall cell. Its look comes from the tile map's wall rule tile: Configure clears its quarter renderers, so
/// the component draws nothing itself; the sprite slots and the neighbour map are kept for the template.
class WallTile : public BaseTileBehaviour {
public:
    Kelvo::RefField<engine::SpriteRenderer> m_TopLeftRenderer;
    Kelvo::RefField<engine::SpriteRenderer> m_TopRightRenderer;
    Kelvo::RefField<engine::SpriteRenderer> m_DownLeftRenderer;
    Kelvo::RefField<engine::SpriteRenderer> m_DownRightRenderer;

    Kelvo::String m_Corner_TL, m_Corner_TR, m_Corner_DL, m_Corner_DR;
    Kelvo::String m_Inner_TL, m_Inner_TR, m_Inner_DL, m_Inner_DR;
    Kelvo::String m_Wall_T, m_Wall_L, m_Wall_R, m_Wall_D;

    /// Clears the four quarter renderers and records, per direction, whether the neighbour there is a wall
    /// or has no world tile (true) or is any other kind of cell (false).
    void Configure() override;
    /// Has no effect.
    void UpdateRenderers() {}
    /// The recorded state of a direction (true before Configure).
    bool NeighbourState(TileDirection direction) const;

private:
    Kelvo::Dict<TileDirection, bool> m_NeighbourStateDict;
};

} // namespace Kelvo::Trezmo::Tiles
