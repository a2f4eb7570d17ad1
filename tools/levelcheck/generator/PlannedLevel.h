// What one planned level asks the generator for: size, mechanics and the swipes its solution must take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

/// How many cells of each mechanic a level gets.
struct MechanicCounts {
    int shifters = 0;
    int teleportPairs = 0;
    int spikes = 0;
    int cannons = 0;
    int skulls = 0;
    int rockHeads = 0;
    int timerWalls = 0;
    int deathZones = 0;
};

/// One planned map, level_L_S.tmj.
struct PlannedLevel {
    int level = 1;
    int variant = 0;
    int width = 7;                  ///< cells across, outer walls included
    int height = 7;                 ///< cells down, outer walls included
    double wallChance = 0.3;        ///< chance that an inner cell starts as a wall
    MechanicCounts mechanics;
    int swipes = 4;                 ///< the shortest solution must take exactly this many swipes
    uint32_t seed = 1;              ///< first seed the generator tries
    std::vector<std::string> rows;  ///< a map drawn by hand (text form of LevelGrid); generated when empty
    std::string note;               ///< what the level teaches, for the list of levels
};

} // namespace levelgen
