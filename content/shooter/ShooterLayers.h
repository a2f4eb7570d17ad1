// ShooterLayers: the shooter's physics layers and which of them may touch.
#pragma once

namespace content {

/// Physics layers of the shooter's pieces. Only the pairs that matter touch, so thousands of bullets cost no
/// contacts among themselves.
struct ShooterLayers {
    static constexpr int SHIP = 10;
    static constexpr int ENEMY = 11;
    static constexpr int SHIP_BULLET = 12;
    static constexpr int ENEMY_BULLET = 13;
    static constexpr int BONUS = 14;
    static constexpr int PLAY_AREA = 15;

    /// Names the layers and sets which pairs touch in the running world.
    static void Register();
};

} // namespace content
