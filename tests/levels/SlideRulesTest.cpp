// The slide rules on small drawn levels: stops, blocks, shifters, teleports, hazards, loops and escapes.
#include "tests/levels/LevelFixtures.h"
#include "puzzle/rules/CellRules.h"
#include "puzzle/rules/SlideRules.h"

#include <gtest/gtest.h>

using levelcheck::CellKind;
using levelcheck::CellRules;
using levelcheck::Direction;
using levelcheck::GridCell;
using levelcheck::SlideEnd;
using levelcheck::SlideResult;
using levelcheck::SlideRules;
using levels_test::Grid;

namespace {

// Cells are written as (column, row) of the drawing, row 0 at the top.
GridCell At(int column, int row) { return {column, -1 - row}; }

// One slide and its expected outcome. `from` need not be the S of the drawing: several cases start
// elsewhere to reach a cell from another side or to begin on a special cell.
struct SlideCase {
    const char* name;
    std::vector<std::string> rows;
    GridCell from;
    Direction direction;
    SlideEnd end;
    std::vector<GridCell> path;     ///< the stop is the last cell, except where the end names another cell
    // Where the slide ended, even if the character never got onto that cell: in DeathZoneKills the
    // path ends at (2,1) and the stop is the zone at (3,1).
    GridCell stop;
};

// Turns y back into a drawing row, undoing At: the cell {2, -2} prints as "(2,1)". Paths are
// compared as this text so that a failure can be read against the drawing.
std::string PathText(const std::vector<GridCell>& path) {
    std::string text;
    for (GridCell c : path) text += "(" + std::to_string(c.x) + "," + std::to_string(-1 - c.y) + ")";
    return text;
}

// The two cells marked a are partners, at (2,1) and (3,3). A wall stands right behind the first,
// so a slide to the right that failed to jump would end there instead of at (5,3).
const std::vector<std::string> kTeleports = {
    "#######",
    "#Sa####",
    "#######",
    "#..a..#",
    "#######",
};

// The shifter at (2,1) is open to the left and below. Moving right into it turns the character
// down the column to (2,3).
const std::vector<std::string> kShifterDown = {
    "#####",
    "#S7##",
    "##.##",
    "##.##",
    "#####",
};

// Many cases come in pairs that differ in one detail, so a rule is pinned from both sides. With an
// open cell above it, the skull U is crossed like floor; with walls above and below it cannot move
// away, and the slide ends in SkullPath at (2,1), a cell its path leaves out. Likewise a spike
// block next to the stop gives OnSpikes, while one passed on the way does not. The Endless case
// leaves path and stop empty because the test does not compare them.
const std::vector<SlideCase> kSlides = {
    {"StopsBeforeTheWall", {"#####", "#S..#", "#####"}, At(1, 1), Direction::RIGHT, SlideEnd::Stopped,
     {At(1, 1), At(2, 1), At(3, 1)}, At(3, 1)},
    {"BlockedAtOnceStaysOnItsCell", {"#####", "#S..#", "#####"}, At(1, 1), Direction::LEFT, SlideEnd::Stopped,
     {At(1, 1)}, At(1, 1)},
    {"CannonIsSolid", {"######", "#S.>.#", "######"}, At(1, 1), Direction::RIGHT, SlideEnd::Stopped,
     {At(1, 1), At(2, 1)}, At(2, 1)},
    {"RestingRockHeadIsSolid", {"######", "#S.R.#", "######"}, At(1, 1), Direction::RIGHT, SlideEnd::Stopped,
     {At(1, 1), At(2, 1)}, At(2, 1)},
    {"StoppingBesideASpikeBlockIsOnSpikes", {"######", "#S.X.#", "######"}, At(1, 1), Direction::RIGHT,
     SlideEnd::OnSpikes, {At(1, 1), At(2, 1)}, At(2, 1)},
    {"PassingASpikeRowIsSafe", {"#####", "#S..#", "##X##", "#####"}, At(1, 1), Direction::RIGHT,
     SlideEnd::Stopped, {At(1, 1), At(2, 1), At(3, 1)}, At(3, 1)},
    {"SkullAndTimerWallAreFloor", {"######", "##.###", "#SUT.#", "######"}, At(1, 2), Direction::RIGHT,
     SlideEnd::Stopped, {At(1, 2), At(2, 2), At(3, 2), At(4, 2)}, At(4, 2)},
    {"ASkullThatCannotLeaveItsCellBlocksTheWay", {"######", "#SUT.#", "######"}, At(1, 1), Direction::RIGHT,
     SlideEnd::SkullPath, {At(1, 1)}, At(2, 1)},
    {"CrossingTwoSkullPathsInOneSlideMeetsASkull", {"######", "##.#.#", "#SU.U#", "######"}, At(1, 2),
     Direction::RIGHT, SlideEnd::SkullPath, {At(1, 2), At(2, 2), At(3, 2)}, At(4, 2)},
    {"CrossingASkullsPathIsSafe", {"#####", "##.##", "#SU.#", "##.##", "#####"}, At(1, 2), Direction::RIGHT,
     SlideEnd::Stopped, {At(1, 2), At(2, 2), At(3, 2)}, At(3, 2)},
    {"SlidingAlongASkullsPathMeetsTheSkull", {"######", "#S.K.#", "######"}, At(1, 1), Direction::RIGHT,
     SlideEnd::SkullPath, {At(1, 1)}, At(2, 1)},
    {"StoppingOnASkullsPathMeetsTheSkull", {"#####", "#.K.#", "#.#.#", "#S#.#", "#####"}, At(1, 3), Direction::UP,
     SlideEnd::SkullPath, {At(1, 3), At(1, 2), At(1, 1)}, At(1, 1)},
    {"DeathZoneKills", {"######", "#S.Z.#", "######"}, At(1, 1), Direction::RIGHT, SlideEnd::Died,
     {At(1, 1), At(2, 1)}, At(3, 1)},
    {"ShifterTurnsRightIntoDown", kShifterDown, At(1, 1), Direction::RIGHT, SlideEnd::Stopped,
     {At(1, 1), At(2, 1), At(2, 2), At(2, 3)}, At(2, 3)},
    {"ShifterTurnsUpIntoLeft", {"#####", "#.7##", "##.##", "##S##", "#####"}, At(2, 3), Direction::UP,
     SlideEnd::Stopped, {At(2, 3), At(2, 2), At(2, 1), At(1, 1)}, At(1, 1)},
    {"ShifterClosedSideStopsFromOutside", {"#####", "#.7S#", "##.##", "#####"}, At(3, 1), Direction::LEFT,
     SlideEnd::Stopped, {At(3, 1)}, At(3, 1)},
    {"ShifterClosedSideStopsFromInside", {"#####", "#.7.#", "##.##", "#####"}, At(2, 1), Direction::RIGHT,
     SlideEnd::Stopped, {At(2, 1)}, At(2, 1)},
    {"StandingOnAShifterLeavesWithoutTurning", {"#####", "#.7.#", "##.##", "##.##", "#####"}, At(2, 1),
     Direction::DOWN, SlideEnd::Stopped, {At(2, 1), At(2, 2), At(2, 3)}, At(2, 3)},
    {"ShifterWithItsWayOutBlockedKeepsTheCharacter", {"#####", "#S7.#", "#####"}, At(1, 1), Direction::RIGHT,
     SlideEnd::Stopped, {At(1, 1), At(2, 1)}, At(2, 1)},
    {"TeleportGoesOnFromItsPartner", kTeleports, At(1, 1), Direction::RIGHT, SlideEnd::Stopped,
     {At(1, 1), At(2, 1), At(3, 3), At(4, 3), At(5, 3)}, At(5, 3)},
    {"TeleportEnteredAgainSendsBack", kTeleports, At(5, 3), Direction::LEFT, SlideEnd::Stopped,
     {At(5, 3), At(4, 3), At(3, 3), At(2, 1), At(1, 1)}, At(1, 1)},
    {"StandingOnAPartnerDoesNotJumpBack", {"#######", "#Sa...#", "###.###", "###a###", "#######"}, At(3, 3),
     Direction::UP, SlideEnd::Stopped, {At(3, 3), At(3, 2), At(3, 1)}, At(3, 1)},
    {"LoneTeleportIsPlainFloor", {"#####", "#Sb.#", "#####"}, At(1, 1), Direction::RIGHT, SlideEnd::Stopped,
     {At(1, 1), At(2, 1), At(3, 1)}, At(3, 1)},
    {"ShifterRingNeverStops", {"######", "#rS.7#", "#.##.#", "#L..J#", "######"}, At(2, 1), Direction::RIGHT,
     SlideEnd::Endless, {}, {}},
    {"EmptyCellLetsTheCharacterOut", {"####", "#S. ", "####"}, At(1, 1), Direction::RIGHT, SlideEnd::Escaped,
     {At(1, 1), At(2, 1)}, At(3, 1)},
    {"MapEdgeLetsTheCharacterOut", {"###", "#S.", "###"}, At(1, 1), Direction::RIGHT, SlideEnd::Escaped,
     {At(1, 1), At(2, 1)}, At(3, 1)},
};

class Slide : public testing::TestWithParam<SlideCase> {};

} // namespace

TEST_P(Slide, EndsWhereTheRulesSay) {
    const SlideCase& c = GetParam();
    // The move is judged on its own, from the drawn grid, with no earlier swipes behind it.
    const SlideResult slide = SlideRules::Slide(Grid(c.rows), c.from, c.direction);
    EXPECT_EQ(slide.end, c.end);
    if (c.end == SlideEnd::Endless) return;   // where a loop is noticed is of no interest
    EXPECT_EQ(PathText(slide.path), PathText(c.path));
    EXPECT_EQ(slide.stop, c.stop);
}

// The case names become test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, Slide, testing::ValuesIn(kSlides),
                         [](const testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST(SlideRules, ShifterRecordsTheTurn) {
    const SlideResult slide = SlideRules::Slide(Grid(kShifterDown), At(1, 1), Direction::RIGHT);
    // Asserted rather than expected, as the next line reads the first element.
    ASSERT_EQ(slide.turns.size(), 1u);
    EXPECT_EQ(slide.turns[0], At(2, 1));
}

TEST(SlideRules, ShiftTableIsTheGamesAndLeavesThroughAnOpenSide) {
    // `other` is the way out for both LEFT and RIGHT. The table covers all four directions of
    // travel, including those that a closed side would keep from entering.
    struct Row { CellKind kind; Direction up, down, other; };
    const Row table[] = {
        {CellKind::SHIFTER_TOP_RIGHT, Direction::LEFT, Direction::DOWN, Direction::DOWN},
        {CellKind::SHIFTER_TOP_LEFT, Direction::RIGHT, Direction::DOWN, Direction::DOWN},
        {CellKind::SHIFTER_DOWN_RIGHT, Direction::UP, Direction::LEFT, Direction::UP},
        {CellKind::SHIFTER_DOWN_LEFT, Direction::UP, Direction::RIGHT, Direction::UP},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(CellRules::Name(row.kind));
        EXPECT_EQ(CellRules::ShiftDirection(row.kind, Direction::UP), row.up);
        EXPECT_EQ(CellRules::ShiftDirection(row.kind, Direction::DOWN), row.down);
        EXPECT_EQ(CellRules::ShiftDirection(row.kind, Direction::LEFT), row.other);
        EXPECT_EQ(CellRules::ShiftDirection(row.kind, Direction::RIGHT), row.other);
        int open = 0;
        for (Direction in : levelcheck::kDirections) {
            // A character moving RIGHT comes in through the left side, hence the opposite.
            // Directions that meet a closed side are left out, because no slide can enter that
            // way.
            if (CellRules::IsSideClosed(row.kind, levelcheck::Opposite(in))) continue;
            ++open;
            // A turn towards a closed side would leave the character stuck inside the shifter.
            EXPECT_FALSE(CellRules::IsSideClosed(row.kind, CellRules::ShiftDirection(row.kind, in)))
                << "entering moving " << DirectionName(in);
        }
        // Each shifter joins exactly two sides. Without this count, a kind with every side closed
        // would skip all the checks above and still pass.
        EXPECT_EQ(open, 2);
    }
}

TEST(SlideRules, TutorialLinePaintsTheRing) {
    const levelcheck::LevelGrid grid = Grid({"#######", "#.....#", "#.###.#", "#.###.#", "#.###.#", "#S....#", "#######"});
    const levelcheck::ReplayResult replay = SlideRules::Play(grid, *SlideRules::Parse("RIGHT UP LEFT DOWN"));
    EXPECT_TRUE(replay.complete) << replay.failure;
    // Only the ends of swipes are listed, so the start cell appears last, where DOWN comes back to
    // it, and not first.
    const std::vector<GridCell> stops = {At(5, 5), At(5, 1), At(1, 1), At(1, 5)};
    EXPECT_EQ(PathText(replay.stops), PathText(stops));

    const levelcheck::ReplayResult short_ = SlideRules::Play(grid, *SlideRules::Parse("RIGHT UP LEFT"));
    EXPECT_FALSE(short_.complete);
    // Running out of swipes with cells left is incomplete but not a failure; the text is kept for
    // a swipe that goes wrong.
    EXPECT_TRUE(short_.failure.empty());
    // The start at (1,5) and the stop at (1,1) are already painted, which leaves rows 2, 3 and 4
    // of that column.
    EXPECT_EQ(short_.unpainted.size(), 3u) << "the left column below the top row";
}

TEST(SlideRules, LineFailsAtAnUnsafeSwipe) {
    // RIGHT stops at (2,1), next to the spike block at (3,1). The cell below is open, so DOWN
    // could be played if the replay wrongly went on.
    const levelcheck::LevelGrid grid = Grid({"######", "#S.X.#", "##.#.#", "######"});
    const levelcheck::ReplayResult replay = SlideRules::Play(grid, {Direction::RIGHT, Direction::DOWN});
    EXPECT_FALSE(replay.complete);
    // The swipe that fails is not counted as played, while the message numbers swipes from 1.
    EXPECT_EQ(replay.swipesPlayed, 0);
    EXPECT_NE(replay.failure.find("swipe 1 (RIGHT) stops on a spike row"), std::string::npos) << replay.failure;
}

TEST(SlideRules, LinesReadAndWrite) {
    // Commas and repeated blanks separate words, case does not matter, and a single letter stands
    // for its direction.
    const auto swipes = SlideRules::Parse(" right,Up  l D ");
    ASSERT_TRUE(swipes.has_value());
    EXPECT_EQ(SlideRules::Format(*swipes), "RIGHT UP LEFT DOWN");
    // One unknown word rejects the whole line; the good words before it are not returned.
    EXPECT_FALSE(SlideRules::Parse("RIGHT SIDEWAYS").has_value());
    // Empty text is a valid line of no swipes, distinct from text that cannot be read.
    EXPECT_EQ(SlideRules::Parse("")->size(), 0u);
}
