// Shooting: the firing settings a wave gives each of its enemies.
#pragma once

/// Chance and rhythm of an enemy's firing opportunities.
struct Shooting {
    int shotChance = 0;         ///< percent of opportunities that fire
    float shotTimeMin = 1.0f;   ///< seconds: range of the first delay and of the interval
    float shotTimeMax = 2.0f;
};
