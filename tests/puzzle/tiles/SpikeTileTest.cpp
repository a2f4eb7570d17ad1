// Spike tests: where the rows go, and the half second between a touch and the spikes.
#include "FrameProbe.h"
#include "HazardFixture.h"

#include "puzzle/tiles/SpikeTile.h"
#include "puzzle/tiles/SpikeTrigger.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace hazard_test {
namespace {
using Kelvo::Trezmo::Player::PlayerMovementType;
using Kelvo::Trezmo::Tiles::SpikeTile;
using Kelvo::Trezmo::Tiles::SpikeTrigger;

// Measures spike rows in frames of 1/60 s on small maps. A test loads a map, adds the character,
// looks up the row by its cell and swipes; it then steps until the row or the character reaches a
// given state. Since FramesUntil stops on the very frame a condition first holds, consecutive
// calls measure the time between two events, such as touch and death.
class SpikeTileTest : public HazardFixture {
public:
    // The spike row on the cell at column c, row r (nullptr when none).
    SpikeTrigger* RowOn(int column, int row) {
        // Rows are matched by position, with a small tolerance for float rounding, so the map must
        // be loaded first.
        for (auto* trigger : engine::FindObjectsOfType<SpikeTrigger>())
            if (glm::distance(glm::vec2(trigger->transform().position()), Centre(column, row)) < 1e-4f)
                return trigger;
        return nullptr;
    }
    // Frames from now until the condition holds (checked after each frame); -1 when it does not within `limit`.
    template <class F>
    int FramesUntil(F condition, int limit = 240) {
        // Steps before it checks, so a condition that already holds gives 1, never 0. Callers can
        // therefore test for success with a result above 0.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (condition()) return i;
        }
        return -1;
    }
};

// One map with its spike block at column 2, row 2, and the rows that block should make; an empty
// list means none.
struct Placement {
    std::string name;
    std::vector<std::string> map;
    struct Row {
        int column, row;
        glm::vec2 points; // the row's up axis: away from the block
    };
    std::vector<Row> rows; // in the order they are made
};

class SpikePlacementTest : public SpikeTileTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(SpikePlacementTest, RowsGoOnPlainFloorBesideTheBlockPointingAway) {
    const Placement& p = GetParam();
    ASSERT_TRUE(LoadMap(p.map));
    auto* spike = At<SpikeTile>(2, 2);
    ASSERT_NE(spike, nullptr);
    const auto& made = spike->triggers();
    // Fatal on a mismatch, because the loop indexes p.rows by the number of rows made.
    ASSERT_EQ(made.Count(), static_cast<int>(p.rows.size()));
    for (int i = 0; i < made.Count(); ++i) {
        SpikeTrigger* row = made[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_LT(glm::distance(glm::vec2(row->transform().position()), Centre(p.rows[i].column, p.rows[i].row)), 1e-4f)
            << "row " << i;
        EXPECT_LT(glm::distance(glm::vec2(row->transform().up()), p.rows[i].points), 1e-4f) << "row " << i;
        EXPECT_EQ(row->transform().parent(), &spike->transform());
        EXPECT_FALSE(row->areSpikesOn());
    }
}

// Row numbers grow downwards while y grows upwards: the spike row on {2, 1} lies above the block
// at {2, 2} and so points to {0, 1}.
INSTANTIATE_TEST_SUITE_P(Spikes, SpikePlacementTest,
                         ::testing::Values(
                             Placement{"FourFloorsUpLeftRightDown",
                                       {"#####", "#.S.#", "#.X.#", "#...#", "#####"},
                                       {{2, 1, {0, 1}}, {1, 2, {-1, 0}}, {3, 2, {1, 0}}, {2, 3, {0, -1}}}},
                             Placement{"NoneOnSkullTeleportShifterTimerWallOrDiagonals",
                                       {"#####", "#.u.#", "#TXH#", "#.W.#", "#####"},
                                       {}},
                             Placement{"NoneOnWallsHazardsOrMissingCells",
                                       {"#####", "#.#.#", "#RX>#", "#. .#", "#####"},
                                       {}}),
                         [](const auto& info) { return info.param.name; });

// The block at (3, 2) has floor only above it, so its one row lies on (3, 1), in the middle of the
// slide.
TEST_F(SpikeTileTest, SlidingAcrossGetsPastTheSpikesThatComeOutBehind) {
    ASSERT_TRUE(LoadMap({
        "######",
        "#S...#",
        "###X##",
        "#.####",
        "######",
    }));
    AddCharacter(1, 1);
    SpikeTrigger* row = RowOn(3, 1);
    ASSERT_NE(row, nullptr);
    Swipe(PlayerMovementType::RIGHT);
    const int touch = FramesUntil([&] { return row->isSpikeAnimating(); }, 30);
    ASSERT_GT(touch, 0);
    // 30 frames are the half second of arming. By then the character stands on (4, 1), one cell
    // past the row.
    EXPECT_EQ(FramesUntil([&] { return row->areSpikesOn(); }), 30);
    EXPECT_EQ(CharacterCell(), glm::ivec2(4, 1));
    // Another 1.5 s, to show that the spikes don't reach the neighbouring cell later on either.
    Step(90);
    EXPECT_FALSE(Died());
}

// Here the row lies on (4, 1), the last cell of the slide, so the character is still on it when
// the spikes come out.
TEST_F(SpikeTileTest, StoppingOnARowKillsHalfASecondAfterTheTouch) {
    ASSERT_TRUE(LoadMap({
        "######",
        "#S...#",
        "####X#",
        "#.####",
        "######",
    }));
    AddCharacter(1, 1);
    SpikeTrigger* row = RowOn(4, 1);
    ASSERT_NE(row, nullptr);
    Swipe(PlayerMovementType::RIGHT);
    ASSERT_GT(FramesUntil([&] { return row->isSpikeAnimating(); }, 30), 0);
    EXPECT_EQ(CharacterCell(), glm::ivec2(4, 1));
    EXPECT_EQ(FramesUntil([&] { return Died(); }), 30);
    EXPECT_TRUE(row->areSpikesOn());
}

TEST_F(SpikeTileTest, ArrivingWhileTheSpikesAreOutKillsAtOnce) {
    ASSERT_TRUE(LoadMap({
        "#######",
        "#S....#",
        "###X###",
        "#.#####",
        "#######",
    }));
    AddCharacter(1, 1);
    SpikeTrigger* row = RowOn(3, 1);
    ASSERT_NE(row, nullptr);
    Swipe(PlayerMovementType::RIGHT); // arms the row on the way to the far wall
    // The limit covers the slide to the row plus the 30 frames of arming.
    ASSERT_GT(FramesUntil([&] { return row->areSpikesOn(); }, 60), 0);
    ASSERT_FALSE(Died());
    Swipe(PlayerMovementType::LEFT);
    // The way back starts at (5, 1), two cells from the row. The small upper bound tells a kill on
    // arrival from one after another 30-frame countdown.
    const int frames = FramesUntil([&] { return Died(); }, 10);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 4);
    EXPECT_NE(CharacterCell(), glm::ivec2(1, 1)); // stopped on its way back, not at the start
}

TEST_F(SpikeTileTest, ComingBackDuringArmingStartsNoSecondCountdown) {
    ASSERT_TRUE(LoadMap({
        "#####",
        "#S..#",
        "###X#",
        "#.###",
        "#####",
    }));
    AddCharacter(1, 1);
    SpikeTrigger* row = RowOn(3, 1);
    ASSERT_NE(row, nullptr);
    int frames = 0;
    // Counts frames independently of the waits below, because the time from touch to death spans
    // several Step and FramesUntil calls.
    FrameProbe::Watch([&] { ++frames; });
    Swipe(PlayerMovementType::RIGHT); // onto the row
    ASSERT_GT(FramesUntil([&] { return row->isSpikeAnimating(); }, 30), 0);
    const int touched = frames;
    Step(6);
    Swipe(PlayerMovementType::LEFT); // off it again
    Step(6);
    // Makes sure the character really left, so that the next swipe is a new entry.
    EXPECT_FALSE(row->isPlayerStaying());
    Swipe(PlayerMovementType::RIGHT); // back on it while it arms
    ASSERT_GT(FramesUntil([&] { return row->isPlayerStaying(); }, 10), 0);
    ASSERT_GT(FramesUntil([&] { return Died(); }), 0);
    // The return comes at least 13 frames after the first touch, so a countdown restarted there
    // would end at 43 or later.
    EXPECT_EQ(frames - touched, 30); // counted from the first touch
}

TEST_F(SpikeTileTest, LeavingBeforeTheSpikesComeOutSurvives) {
    ASSERT_TRUE(LoadMap({
        "#####",
        "#S..#",
        "###X#",
        "#.###",
        "#####",
    }));
    AddCharacter(1, 1);
    SpikeTrigger* row = RowOn(3, 1);
    ASSERT_NE(row, nullptr);
    Swipe(PlayerMovementType::RIGHT);
    ASSERT_GT(FramesUntil([&] { return row->isSpikeAnimating(); }, 30), 0);
    Step(6);
    Swipe(PlayerMovementType::LEFT);
    // The countdown runs on without the character: the spikes still come out over an empty cell.
    ASSERT_GT(FramesUntil([&] { return row->areSpikesOn(); }), 0);
    Step(90);
    EXPECT_FALSE(Died());
    EXPECT_FALSE(row->isSpikeAnimating()); // the row is back to hidden and can be armed again
    EXPECT_EQ(CharacterCell(), glm::ivec2(1, 1));
}

} // namespace
} // namespace hazard_test
