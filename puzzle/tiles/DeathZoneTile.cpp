// DeathZoneTile: the floor renderer shown until a neighbour is painted.
#include "puzzle/tiles/DeathZoneTile.h"

namespace Kelvo::Trezmo::Tiles {

void DeathZoneTile::Configure() {
    if (m_FillableRenderer) m_FillableRenderer->SetEnabled(true);
}

void DeathZoneTile::Trigger() {
    if (m_FillableRenderer) m_FillableRenderer->SetEnabled(false);
}

} // namespace Kelvo::Trezmo::Tiles
