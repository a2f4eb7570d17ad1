// The solver asked from states of play, as the game's hints ask it: against brute force on small levels, at
// dead ends, and from every reachable state of every shipped map, where following it must win in the fewest
// swipes.
#include "tests/levels/LevelFixtures.h"
#include "puzzle/rules/CellRules.h"
#include "puzzle/rules/LevelSolver.h"
#include "puzzle/rules/PlayStates.h"
#include "tools/levelcheck/LevelCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

using levelcheck::Direction;
using levelcheck::GridCell;
using levelcheck::LevelGrid;
using levelcheck::LevelSolver;
using levelcheck::PlayState;
using levelcheck::PlayStates;
using levelcheck::Solution;
using levels_test::Grid;

namespace {

// The fewest swipes that finish the level from a state, by trying every line up to `longest`; -1 for none.
int BruteForceFrom(const LevelGrid& grid, const PlayState& state, int longest) {
    int paintable = 0;
    for (int i = 0; i < grid.CellCount(); ++i)
        if (const auto kind = grid.At(grid.CellAt(i)); kind && levelcheck::CellRules::IsPaintable(*kind)) ++paintable;
    if (static_cast<int>(state.painted.size()) == paintable) return 0;
    for (int length = 1; length <= longest; ++length) {
        for (long code = 0; code < (1L << (2 * length)); ++code) {
            PlayState at = state;
            bool alive = true;
            for (int i = 0; i < length && alive; ++i) {
                std::optional<PlayState> next =
                    PlayStates::After(grid, at, levelcheck::kDirections[(code >> (2 * i)) & 3]);
                alive = next.has_value();
                if (alive) at = std::move(*next);
            }
            if (alive && static_cast<int>(at.painted.size()) == paintable) return length;
        }
    }
    return -1;
}

struct Level {
    const char* name;
    std::vector<std::string> rows;
};

const std::vector<Level> kLevels = {
    {"Ring", {"#######", "#.....#", "#.###.#", "#.###.#", "#.###.#", "#S....#", "#######"}},
    {"Branches", {"#######", "#...S.#", "#.##..#", "#.##..#", "#.##..#", "#.##..#", "#.....#", "#######"}},
    {"Shifters", {"#######", "#.7##.#", "#..#..#", "#..#..#", "#..#..#", "##.#..#", "##.#S.#", "##...J#", "#######"}},
    {"Teleports", {"########", "#S.a#..#", "#.#.#.##", "#...#a.#", "########"}},
};

class HintFromEveryState : public testing::TestWithParam<Level> {};

} // namespace

TEST_P(HintFromEveryState, IsAsShortAsBruteForceAndPlays) {
    const LevelGrid grid = Grid(GetParam().rows);
    const LevelSolver solver(grid);
    for (const PlayState& state : PlayStates::Reachable(grid, 400)) {
        const Solution hint = solver.SolveFrom(state.at, state.painted);
        // Brute force is tried up to six swipes; a longer hint must have nothing shorter.
        const int shortest = BruteForceFrom(grid, state, 6);
        SCOPED_TRACE("at (" + std::to_string(state.at.x) + ", " + std::to_string(state.at.y) + "), " +
                     std::to_string(state.painted.size()) + " painted");
        if (shortest >= 0) {
            ASSERT_TRUE(hint.solved) << hint.note;
            EXPECT_TRUE(hint.minimal);
            EXPECT_EQ(static_cast<int>(hint.swipes.size()), shortest);
        } else if (hint.solved) {
            EXPECT_GT(hint.swipes.size(), 6u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HintFromEveryState, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<Level>& info) { return info.param.name; });

TEST(HintSearch, ADeadEndSaysWhy) {
    // In "Branches" a swipe down either side drops into a corridor that never leads back up: from there some
    // cells can no longer be painted, and the hint says so instead of giving a swipe.
    const LevelGrid grid = Grid(kLevels[1].rows);
    const LevelSolver solver(grid);
    ASSERT_TRUE(solver.Solve().solved);
    int deadEnds = 0;
    for (const PlayState& state : PlayStates::Reachable(grid, 400)) {
        const Solution hint = solver.SolveFrom(state.at, state.painted);
        if (hint.solved) continue;
        ++deadEnds;
        EXPECT_TRUE(hint.swipes.empty());
        EXPECT_TRUE(hint.note == "some paintable cells can no longer be reached" ||
                    hint.note == "no line of swipes paints every cell")
            << hint.note;
    }
    EXPECT_GT(deadEnds, 0);
}

TEST(HintSearch, AReviveCellNoSwipeStopsOnStillGetsAHint) {
    // A revive puts the character mid-corridor, where no swipe from the start ever stops.
    const LevelGrid grid = Grid({"#######", "#S....#", "#######"});
    const LevelSolver solver(grid);
    const Solution hint = solver.SolveFrom({3, -2}, {{1, -2}, {2, -2}, {3, -2}});
    ASSERT_TRUE(hint.solved) << hint.note;
    EXPECT_EQ(levelcheck::SlideRules::Format(hint.swipes), "RIGHT");
    EXPECT_TRUE(solver.SolveFrom({5, -2}, {{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}}).swipes.empty());
    EXPECT_FALSE(solver.SolveFrom({0, -2}, {}).solved);  // a wall: nowhere to stand
}

// Every shipped map, from every state a play reaches: the hint's first swipe leads to a state whose hint is
// one swipe shorter, so following the hints wins in exactly the fewest swipes; and from the start the hint
// is the checker's own line.
class ShippedHints : public testing::TestWithParam<std::string> {};

TEST_P(ShippedHints, FollowingTheHintWinsInTheFewestSwipes) {
    const levelcheck::MapReport report = levelcheck::LevelCheck::CheckMap(GetParam(), {9, 11});
    ASSERT_TRUE(report.Ok()) << levelcheck::LevelCheck::Describe(report);
    const LevelGrid& grid = *report.grid;
    const LevelSolver solver(grid);
    constexpr std::size_t LIMIT = 100000;
    const std::vector<PlayState> states = PlayStates::Reachable(grid, LIMIT);
    ASSERT_LT(states.size(), LIMIT) << "not every state was walked";
    ASSERT_EQ(solver.SolveFrom(states.front().at, {}).swipes, report.solution.swipes);
    for (const PlayState& state : states) {
        const Solution hint = solver.SolveFrom(state.at, state.painted);
        if (!hint.solved || hint.swipes.empty()) continue;
        ASSERT_TRUE(hint.minimal);
        const std::optional<PlayState> next = PlayStates::After(grid, state, hint.swipes.front());
        ASSERT_TRUE(next) << "the hint's swipe is not safe";
        const Solution after = solver.SolveFrom(next->at, next->painted);
        ASSERT_TRUE(after.solved && after.minimal) << after.note;
        ASSERT_EQ(after.swipes.size() + 1, hint.swipes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedHints, testing::ValuesIn(levels_test::ShippedMaps()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });
