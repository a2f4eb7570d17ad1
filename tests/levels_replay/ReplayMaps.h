// ReplayMaps: the shipped level maps a replay through the game can play, and where a win of each leads.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace levels_replay {

/// One shipped map: its file, its level and variant, and the timed hazards among its cells.
struct ReplayMap {
    std::string path;       ///< the map file
    std::string name;       ///< "level_L_S"
    int level = 0;          ///< L
    int variant = 0;        ///< S
    std::string hazards;    ///< names of the timed-hazard kinds on the map ("SPIKE, CANNON_FIRE_UP"); empty when none
};

/// Names the map in test output.
void PrintTo(const ReplayMap& map, std::ostream* out);

/// The shipped maps as the replay sees them. Timed hazards (spike blocks, cannons, skulls, rock heads and
/// timer walls) act on a clock of their own that the checker's line does not follow: maps without them are
/// replayed swipe for swipe, maps with them by searching for the pauses between the swipes that survive.
/// Death zones, shifters and teleports are static.
class ReplayMaps {
public:
    /// The folder of the shipped maps.
    static std::string Folder();
    /// Every shipped level_L_S.tmj, ordered by level then variant, with its timed hazards named.
    static std::vector<ReplayMap> All();
    /// The shipped maps without timed hazards, in play order.
    static std::vector<ReplayMap> WithoutTimedHazards();
    /// The shipped maps with timed hazards, in play order.
    static std::vector<ReplayMap> WithTimedHazards();
    /// The position the game stores after winning level `level`, variant `variant`: the next variant, or
    /// variant 0 of the next level after the third; when no shipped map has that position, the coming-soon
    /// rule lowers the level by one and keeps the variant.
    static std::pair<int, int> StoredAfterWin(int level, int variant);
};

} // namespace levels_replay
