// ShooterOrders: draw orders of the shooter's world pieces.
#pragma once

namespace content {

/// Draw orders of the shooter's world pieces, back to front.
struct ShooterOrders {
    static constexpr int BACKGROUND = -100;
    static constexpr int PLANET = -50;
    static constexpr int BONUS = 5;
    static constexpr int ENEMY = 10;
    static constexpr int ENEMY_BULLET = 20;
    static constexpr int SHIP_BULLET = 22;
    static constexpr int SHIP = 30;
    static constexpr int EFFECT = 40;
};

} // namespace content
