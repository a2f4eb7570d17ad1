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

std::vector<LevelSpec> LevelPlan::Shipped() {
    std::vector<LevelSpec> plan;
    const int blocks = static_cast<int>(std::size(kBlocks));
    for (int level = 1; level <= 30; ++level) {
        int b = 0;
        while (b + 1 < blocks && kBlocks[b + 1].firstLevel <= level) ++b;
        const Block& block = kBlocks[b];
        for (int variant = 0; variant < 3; ++variant) {
            LevelSpec spec;
            spec.level = level;
            spec.variant = variant;
            spec.width = block.width;
            spec.height = block.height;
            spec.wallChance = block.wallChance;
            // Later levels of a block, and each block's last variant, get one more of the mechanic.
            spec.mechanics = Add(block.base, block.step, level - block.firstLevel + (variant == 2 ? 1 : 0));
            spec.swipes = SwipesAt(3 * (level - 1) + variant);
            spec.seed = static_cast<uint32_t>(level * 1000000 + variant * 100000 + 1);   // ranges never overlap
            spec.note = block.note;
            if (level == 1 && variant == 0) {
                spec.rows = kTutorial;
                spec.note = "tutorial: RIGHT, UP, LEFT, DOWN";
            }
            plan.push_back(spec);
        }
    }
    return plan;
}

} // namespace levelgen
