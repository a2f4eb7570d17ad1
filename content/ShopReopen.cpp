// ShopReopen: waiting for the level to play, then opening the shop.
#include "content/ShopReopen.h"

#include "puzzle/flow/GameManager.h"
#include "puzzle/ui/GameDisplay.h"

#include "engine/object/Objects.h"

namespace content {

void ShopReopen::Update() {
    auto* manager = engine::FindObjectOfType<Kelvo::Trezmo::GameManager>();
    if (!manager || manager->state() != Kelvo::Trezmo::GameState::Playing) return;
    if (display) display->ShowShop();
    SetEnabled(false);
}

} // namespace content
