// The structural checks: each broken drawing is refused for its own reason; a sound one passes.
#include "tests/levels/LevelFixtures.h"
#include "tools/levelcheck/LevelValidator.h"

#include <gtest/gtest.h>

#include <algorithm>

using levelcheck::LevelValidator;
using levels_test::Grid;

namespace {

// Runs the validator over small drawings and compares the problems it lists with the expected
// ones. Each broken drawing is paired with a piece of message text, and the parameterised test
// passes when at least one problem contains it, so further problems from the same drawing go
// unnoticed. The plain tests after it cover the other side: skulls that stay inside, a level that
// must give no problem, and the size limit.
struct Broken {
    const char* name;
    // Top row first. Messages count columns and rows from zero at the top left: in
    // "FloorOnTheBorder" the last character of "#S..." is column 4 of row 1.
    std::vector<std::string> rows;
    const char* problem;    ///< text one of the problems contains
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. In "FloorBesideAHole" the space at column 2 of row 2 is the hole, and the floor
// right above it, column 2 row 1, is the cell reported.
const std::vector<Broken> kBroken = {
    {"NoStart", {"#####", "#...#", "#####"}, "0 start cells, not one"},
    {"TwoStarts", {"#####", "#S.S#", "#####"}, "2 start cells, not one"},
    {"StartBesideSpikes", {"#####", "#S..#", "#X###", "#####"}, "start cell at column 1 row 1 is beside a spike"},
    {"LoneTeleport", {"#####", "#Sa.#", "#####"}, "TELEPORT_VERTICLE_1 is on 1 cells, not two"},
    {"ThreeTeleports", {"#######", "#SAAA.#", "#######"}, "TELEPORT_HORIZONTAL_1 is on 3 cells, not two"},
    {"FloorOnTheBorder", {"#####", "#S...", "#####"}, "walkable cell at column 4 row 1 is on the map's border"},
    {"FloorBesideAHole", {"#####", "#S..#", "## ##", "#####"}, "walkable cell at column 2 row 1 touches the empty cell"},
    {"UnreachableCell", {"#####", "#S#.#", "#####"}, "FILLABLE_TILE cell at column 3 row 1 cannot be reached"},
    {"CellOnlyBehindADeathZone", {"#####", "#SZ.#", "#####"}, "cell at column 3 row 1 cannot be reached"},
    {"SwipeRoundAShifterRing", {"######", "#rS.7#", "#.##.#", "#L..J#", "######"},
     "the swipe RIGHT from column 2 row 1 never stops"},
    {"StartOnASkullsPath", {"######", "#S.K.#", "######"}, "start cell at column 1 row 1 lies on a skull's path"},
    {"CellOnlyOnASkullsPath", {"#####", "#S.##", "##.##", "#.K.#", "#####"},
     "SKULL_FLYING_RIGHT cell at column 2 row 3 cannot be reached"},
    {"CellOnlyReachedByStoppingOnSpikes", {"#####", "#S.##", "##.##", "#X.##", "#####"}, "cannot be reached"},
    // An attacking rock head lets a skull through: on the map's border or before a hole, it flies out for good.
    {"SkullPastARockHeadOnTheBorder", {"#######", "#S....#", "#.###.#", "R.K...#", "#######"},
     "the skull at column 2 row 3 flies LEFT out of the level"},
    {"SkullPastARockHeadBeforeAHole", {"########", "#S.....#", "#.####.#", "#.K..R #", "########"},
     "the skull at column 2 row 3 flies RIGHT out of the level"},
    {"SkullUpPastARockHead", {"###R###", "#..M..#", "#.S...#", "#######"},
     "the skull at column 3 row 1 flies UP out of the level"},
};

class Refused : public testing::TestWithParam<Broken> {};

} // namespace

TEST_P(Refused, ForItsReason) {
    // If a drawing cannot be parsed, Grid has already failed the test and the validator sees an
    // empty grid.
    const std::vector<std::string> problems = LevelValidator::Check(Grid(GetParam().rows));
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [](const std::string& p) { return p.find(GetParam().problem) != std::string::npos; });
    EXPECT_TRUE(found) << testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Levels, Refused, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) { return info.param.name; });

TEST(LevelValidator, ARockHeadWithAWallBehindItKeepsASkullIn) {
    // In the first drawing the wall at column 0 stands behind the rock head at column 1; the
    // second has no rock head, so the wall alone ends the flight. They differ from the refused
    // "SkullPastARockHeadOnTheBorder", where the rock head itself is on the border.
    for (const std::vector<std::string>& rows : {std::vector<std::string>{"#######", "#S....#", "#.###.#", "#R.K..#", "#######"},
                                                 std::vector<std::string>{"#######", "#S....#", "#.###.#", "#..K..#", "#######"}}) {
        const std::vector<std::string> problems = LevelValidator::Check(Grid(rows));
        // Only the word used by the messages about skulls leaving the level is looked for, and
        // other problems are ignored. If that wording changes, change it here too, or this check
        // passes without testing anything.
        EXPECT_TRUE(std::none_of(problems.begin(), problems.end(),
                                 [](const std::string& p) { return p.find("flies") != std::string::npos; }))
            << testing::PrintToString(problems);
    }
}

TEST(LevelValidator, SoundLevelWithEveryMechanicPasses) {
    // The teleport drawn as "a" appears twice, at column 3 of rows 1 and 5, as the pair rule
    // demands. The "R" at the end of row 2 stands on the border, where a floor cell would be
    // refused.
    const std::vector<std::string> rows = {
        "#########",
        "##Za.#.##",
        "#r...#..R",
        "#.##.#..#",
        "#.T.....#",
        "#.#a.#>.#",
        "#.#.###.#",
        "###.X#..#",
        "#rM.....#",
        "#..S.#..#",
        "#########",
    };
    // Comparing with an empty list, rather than asking whether it is empty, prints the unexpected
    // problems on failure.
    EXPECT_EQ(LevelValidator::Check(Grid(rows)), std::vector<std::string>{});
}

TEST(LevelValidator, SizeLimit) {
    const levelcheck::LevelGrid grid = Grid({"######", "#S...#", "######"});
    // The limit is width, then height, and is inclusive: a map of 6 x 3 fits a limit of 6 x 3.
    EXPECT_TRUE(LevelValidator::Check(grid, {6, 3}).empty());
    // Only the width is over, 6 against 5, while 3 rows are well within 11; one side too large is
    // enough to refuse the map.
    const std::vector<std::string> problems = LevelValidator::Check(grid, {5, 11});
    // Must stop the test on a mismatch, since the next line reads the first problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "the map is 6 x 3 cells, larger than 5 x 11");
}
