// The pause search against made-up hazard clocks: the shortest pauses that live, backing up when a later swipe
// can live only if an earlier one waited longer, and giving up when nothing lives.
#include "puzzle/rules/PauseSearch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using levelcheck::PauseResult;
using levelcheck::PauseSearch;

namespace {

// A line whose swipe i lives when the time it starts at (the sum of the pauses so far, in frames) falls in
// one of `open[i]`'s windows [from, to).
struct Windows {
    std::vector<std::vector<std::pair<int, int>>> open;

    std::size_t operator()(const std::vector<int>& pauses, std::size_t count) const {
        int clock = 0;
        for (std::size_t i = 0; i < count; ++i) {
            clock += pauses[i];
            bool lives = false;
            for (auto [from, to] : open[i]) lives = lives || (clock >= from && clock < to);
            if (!lives) return i;
        }
        return count;
    }
};

TEST(PauseSearch, EachSwipeWaitsTheShortestPauseThatLives) {
    const Windows clock{{{{0, 1}}, {{30, 40}}, {{200, 400}}}};
    const PauseResult found = PauseSearch::Search(3, clock);
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.pauses, (std::vector<int>{0, 30, 180}));
    EXPECT_EQ(clock(found.pauses, 3), 3u);
}

TEST(PauseSearch, BacksUpWhenALaterSwipeNeedsAnEarlierOneToWaitLonger) {
    // Swipe 0 lives at 0 or at 15; swipe 1 only at 195, which no pause after 0 reaches, only 15 + 180.
    const Windows clock{{{{0, 1}, {15, 16}}, {{195, 196}}}};
    const PauseResult found = PauseSearch::Search(2, clock);
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.pauses, (std::vector<int>{15, 180}));
}

TEST(PauseSearch, GivesUpWithHowFarItGotWhenNoPauseLives) {
    // Every pause lets swipe 0 live and none swipe 1: each of swipe 0's pauses is tried with all of swipe 1's.
    const Windows clock{{{{0, 1000}}, {{5000, 6000}}}};
    const PauseResult found = PauseSearch::Search(2, clock);
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.deepest, 1u);
    const int n = static_cast<int>(PauseSearch::PAUSES.size());
    EXPECT_EQ(found.tries, n * (1 + n));
}

TEST(PauseSearch, StopsAtItsTryBudget) {
    const Windows clock{{{{0, 1000}}, {{5000, 6000}}}};
    const PauseResult found = PauseSearch::Search(2, clock, 5);
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.tries, 5);
}

} // namespace
