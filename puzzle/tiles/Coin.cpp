// Coin: the collected animation.
#include "puzzle/tiles/Coin.h"

namespace Kelvo::Trezmo::Tiles {

void Coin::AnimateCollected() {
    if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
    m_IsCollected = true;
    if (m_Animator) m_Animator->Play("collected");
}

} // namespace Kelvo::Trezmo::Tiles
