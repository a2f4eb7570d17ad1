// ChangeFlyerSprite: the ship's picture from SelectFlyer.
#include "shooter/menu/ChangeFlyerSprite.h"

#include "shooter/menu/SelectFlyer.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

// Asks SelectFlyer for the current skin once, at the start, and hands it to the ship's renderer.
// If the renderer, the selector or the sprite is missing, the picture stays as it was.
void ChangeFlyerSprite::Start() {
    engine::Log::Warning("change current flyer");
    if (!flyer) return;
    if (!SelectFlyer::instance) {
        engine::Log::Warning("ChangeFlyerSprite: no ship skin chosen; the ship keeps its own picture");
        return;
    }
    if (auto sprite = SelectFlyer::instance->GetCurrentFlySprite()) flyer->SetSprite(std::move(sprite));
}
