// The solver against brute force on small levels, and its behaviour at and past its bounds.
#include "tests/levels/LevelFixtures.h"
#include "puzzle/rules/LevelSolver.h"

#include <gtest/gtest.h>

using levelcheck::Direction;
using levelcheck::LevelGrid;
using levelcheck::LevelSolver;
using levelcheck::SlideRules;
using levelcheck::Solution;
using levels_test::Grid;

namespace {

// The length of the shortest complete line found by trying every line up to `longest` swipes.
int BruteForceShortest(const LevelGrid& grid, int longest) {
    // Lengths are tried in rising order, so the first complete line is a shortest one. There are
    // 4^length lines of each length: 65536 for eight swipes, and each further swipe multiplies the
    // work by four. The empty line is not tried.
    for (int length = 1; length <= longest; ++length) {
        std::vector<Direction> line(static_cast<size_t>(length));
        for (long code = 0; code < (1L << (2 * length)); ++code) {
            // Each swipe takes two bits of the code, the lowest bits first. With length 2, code 6
            // (binary 0110) gives direction 2, then direction 1.
            for (int i = 0; i < length; ++i) line[static_cast<size_t>(i)] = levelcheck::kDirections[(code >> (2 * i)) & 3];
            if (SlideRules::Play(grid, line).complete) return length;
        }
    }
    return -1;
}

struct Puzzle {
    const char* name;
    std::vector<std::string> rows;
};

// Tests below pick the first two puzzles by index, so new ones belong at the end. Each must be
// solvable within the eight swipes that brute force tries, or the comparison meets -1.
const std::vector<Puzzle> kPuzzles = {
    {"Ring", {"#######", "#.....#", "#.###.#", "#.###.#", "#.###.#", "#S....#", "#######"}},
    {"Branches", {"#######", "#...S.#", "#.##..#", "#.##..#", "#.##..#", "#.##..#", "#.....#", "#######"}},
    {"Shifters", {"#######", "#.7##.#", "#..#..#", "#..#..#", "#..#..#", "##.#..#", "##.#S.#", "##...J#", "#######"}},
    {"Teleports", {"########", "#S.a#..#", "#.#.#.##", "#...#a.#", "########"}},
    {"SpikesForbidAStop", {"#######", "#S....#", "#.##X.#", "#.....#", "#######"}},
};

class Shortest : public testing::TestWithParam<Puzzle> {};

} // namespace

TEST_P(Shortest, MatchesBruteForce) {
    const LevelGrid grid = Grid(GetParam().rows);
    const Solution solution = LevelSolver(grid).Solve();
    ASSERT_TRUE(solution.solved) << solution.note;
    EXPECT_TRUE(solution.minimal);
    // Playing the line checks it apart from its length: a wrong line could still have the right
    // number of swipes.
    EXPECT_TRUE(SlideRules::Play(grid, solution.swipes).complete) << SlideRules::Format(solution.swipes);
    EXPECT_EQ(static_cast<int>(solution.swipes.size()), BruteForceShortest(grid, 8));
    // A proven shortest line leaves no gap between the bound and the length found.
    EXPECT_EQ(solution.lowerBound, static_cast<int>(solution.swipes.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, Shortest, testing::ValuesIn(kPuzzles),
                         [](const testing::TestParamInfo<Puzzle>& info) { return info.param.name; });

TEST(LevelSolver, RingIsSolvedInTheTutorialOrder) {
    const Solution solution = LevelSolver(Grid(kPuzzles[0].rows)).Solve();
    // UP RIGHT DOWN LEFT also paints the ring in four swipes, so this pins which of the equal
    // lines the solver returns, not only its length.
    EXPECT_EQ(SlideRules::Format(solution.swipes), "RIGHT UP LEFT DOWN");
}

TEST(LevelSolver, PastItsBoundItStillFindsALineWithoutProvingIt) {
    const LevelGrid grid = Grid(kPuzzles[1].rows);
    levelcheck::SolveLimits limits;
    // Three states are too few to finish the search on this level, which forces the solver onto
    // its unproven answer.
    limits.maxStates = 3;
    const Solution solution = LevelSolver(grid).Solve(limits);
    ASSERT_TRUE(solution.solved) << solution.note;
    EXPECT_FALSE(solution.minimal);
    EXPECT_GE(solution.lowerBound, 1);
    // The bound may be loose but must not exceed the true shortest length, or it would rule out a
    // line that exists.
    EXPECT_LE(solution.lowerBound, BruteForceShortest(grid, 8));
    EXPECT_NE(solution.note.find("not proven shortest"), std::string::npos);
    EXPECT_TRUE(SlideRules::Play(grid, solution.swipes).complete);
}

TEST(LevelSolver, UnreachableCellsMeanNoSolution) {
    const LevelSolver solver(Grid({"#######", "#S..#.#", "#######"}));
    // The lone floor cell at column 5 is cut off by the wall at column 4.
    EXPECT_EQ(solver.Unreachable().size(), 1u);
    const Solution solution = solver.Solve();
    EXPECT_FALSE(solution.solved);
    EXPECT_NE(solution.note.find("can never be reached"), std::string::npos);
}

TEST(LevelSolver, TwoOneWayRegionsLeaveNoLine) {
    // The start is a stop only when coming down onto it; the swipes up and along the bottom row both lead to
    // regions that never bring the character back to it, so one of the two stays unpainted.
    const LevelGrid grid = Grid({
        "#######",
        "#....##",
        "#Z.#..#",
        "#.S.#.#",
        "#######",
    });
    const LevelSolver solver(grid);
    const Solution solution = solver.Solve();
    // Every cell can be reached by some line, so the refusal has to come from the search over
    // whole lines and not from the simpler test for unreachable cells.
    EXPECT_TRUE(solver.Unreachable().empty());
    EXPECT_FALSE(solution.solved);
    EXPECT_EQ(solution.note, "no line of swipes paints every cell");
    // An independent check of the refusal, though only for lines of up to eight swipes.
    EXPECT_EQ(BruteForceShortest(grid, 8), -1);
}
