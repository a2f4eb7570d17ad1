// ShopReopen: shows the shop again once the level is playing, for a player coming back from the top-up.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Kelvo::Trezmo::UI {
class GameDisplay;
}

namespace content {

/// Added to the puzzle's display when the player left the shop for the top-up: as soon as the level plays,
/// the shop opens again (showing the balance the top-up left), and the component switches itself off.
class ShopReopen : public engine::Behaviour {
public:
    /// The display whose shop opens.
    engine::Ref<Kelvo::Trezmo::UI::GameDisplay> display;

    void Update() override;
};

} // namespace content
