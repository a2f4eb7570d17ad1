// PauseSearch: the pause before each swipe of a line that lets the line live through the map's timed hazards.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace levelcheck {

/// What a search found.
struct PauseResult {
    bool found = false;       ///< every swipe of the line survived with `pauses`
    std::vector<int> pauses;  ///< frames (1/60 s) to wait before each swipe; as far as the search got when not found
    std::size_t deepest = 0;  ///< the most swipes any try survived
    int tries = 0;            ///< plays asked of the trial
};

/// Timed hazards (spikes, cannons, skulls, rock heads, timer walls) run on clocks of their own that the slide
/// rules do not follow, so whether a swipe survives is known only by playing it. The search asks a trial to
/// play the first swipes of the line with given pauses and say how many of them survived, and goes depth
/// first over the pause before each swipe, the shortest pause first: a player waits no longer than needed.
class PauseSearch {
public:
    /// Pauses tried before a swipe, in frames: up to three seconds covers a skull's shuttle across a level, the
    /// rock heads' 2.1 s cycle, the cannons' shots and a timer wall reopening.
    static constexpr std::array<int, 8> PAUSES = {0, 15, 30, 45, 60, 90, 120, 180};
    /// Tries before giving up; a line that needs more is not one a player can be expected to find.
    static constexpr int MAX_TRIES = 400;

    /// Plays the first `count` swipes with `pauses[0..count)` and gives how many of them survived.
    using Trial = std::function<std::size_t(const std::vector<int>& pauses, std::size_t count)>;

    /// Searches the pauses for a line of `swipes` swipes, at most `maxTries` trials.
    static PauseResult Search(std::size_t swipes, const Trial& trial, int maxTries = MAX_TRIES);
};

} // namespace levelcheck
