// LevelData: one level file of the designer data (levels/NAME.json).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

/// One level file of data/levels.
struct LevelData {
    int levelNumber = 1;
    std::string difficulty = "EASY";
    int coins = 0;
    int gems = 0;
    bool bossLevel = false;
    float timeForNewPowerup = 12.0f;
    float timeBetweenPlanets = 22.0f;
    float planetsSpeed = -1.2f;
    std::vector<std::pair<float, std::string>> waves; ///< start time and wave name, in order
    std::vector<std::string> pool;                    ///< wave names the map levels draw from
};

} // namespace content
