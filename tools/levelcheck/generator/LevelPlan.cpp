// The shipped level plan: sizes grow, mechanics come one block at a time, then mix; swipes rise throughout.
#include "tools/levelcheck/generator/LevelPlan.h"

namespace levelgen {
namespace {

struct Block {
    int firstLevel;
    int width;
    int height;
    double wallChance;
    MechanicCounts base;    ///< counts of the block's first level; later levels add the step
    MechanicCounts step;
    const char* note;
};

// Levels 1 to 4 teach plain sliding and turns, then each block brings one mechanic, and the last mixes them.
const Block kBlocks[] = {
    {1, 7, 7, 0.30, {}, {}, "plain floor and turns"},
    {3, 7, 8, 0.30, {}, {}, "plain floor, longer turns"},
    {5, 7, 9, 0.30, {.shifters = 1}, {.shifters = 1}, "shifters"},
    {8, 8, 9, 0.30, {.teleportPairs = 1}, {.teleportPairs = 1}, "teleports"},
    {11, 8, 10, 0.30, {.spikes = 1}, {.spikes = 1}, "spikes"},
    {14, 9, 10, 0.30, {.cannons = 2}, {.cannons = 1}, "cannons"},
    {17, 9, 10, 0.30, {.skulls = 1}, {.skulls = 1}, "skulls"},
    {20, 9, 11, 0.30, {.rockHeads = 1}, {.rockHeads = 1}, "rock heads"},
    {23, 9, 11, 0.30, {.timerWalls = 1}, {.timerWalls = 1}, "timer walls"},
    {26, 9, 11, 0.28, {.deathZones = 1}, {.deathZones = 1}, "death zones"},
    {28, 9, 11, 0.28, {.shifters = 2, .teleportPairs = 1, .spikes = 1, .cannons = 1},
     {.skulls = 1, .rockHeads = 1, .timerWalls = 1, .deathZones = 1}, "mix of every mechanic"},
};

MechanicCounts Add(MechanicCounts a, const MechanicCounts& b, int times) {
    a.shifters += b.shifters * times;
    a.teleportPairs += b.teleportPairs * times;
    a.spikes += b.spikes * times;
    a.cannons += b.cannons * times;
    a.skulls += b.skulls * times;
    a.rockHeads += b.rockHeads * times;
    a.timerWalls += b.timerWalls * times;
    a.deathZones += b.deathZones * times;
    return a;
}

// The tutorial: RIGHT, UP, LEFT, DOWN run once round the ring and paint it all.
const std::vector<std::string> kTutorial = {
    "#######",
    "#.....#",
    "#.###.#",
    "#.###.#",
    "#.###.#",
    "#S....#",
    "#######",
};

} // namespace

int LevelPlan::SwipesAt(int n) { return 4 + (16 * n) / 89; }

std::vector<PlannedLevel> LevelPlan::Shipped() {
    std::vector<PlannedLevel> levels;
    const int blocks = static_cast<int>(std::size(kBlocks));
    for (int level = 1; level <= 30; ++level) {
        int b = 0;
        while (b + 1 < blocks && kBlocks[b + 1].firstLevel <= level) ++b;
        const Block& block = kBlocks[b];
        for (int variant = 0; variant < 3; ++variant) {
            PlannedLevel plan;
            plan.level = level;
            plan.variant = variant;
            plan.width = block.width;
            plan.height = block.height;
            plan.wallChance = block.wallChance;
            // Later levels of a block, and each block's last variant, get one more of the mechanic.
            plan.mechanics = Add(block.base, block.step, level - block.firstLevel + (variant == 2 ? 1 : 0));
            plan.swipes = SwipesAt(3 * (level - 1) + variant);
            plan.seed = static_cast<uint32_t>(level * 1000000 + variant * 100000 + 1);   // ranges never overlap
            plan.note = block.note;
            if (level == 1 && variant == 0) {
                plan.rows = kTutorial;
                plan.note = "tutorial: RIGHT, UP, LEFT, DOWN";
            }
            levels.push_back(plan);
        }
    }
    return levels;
}

} // namespace levelgen
