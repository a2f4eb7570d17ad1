// Every shipped map without timed hazards, solved by the checker and played in the game with real swipes:
// each must be won, and the win must store the next position.
#include "tests/levels_replay/LevelReplayFixture.h"

#include "puzzle/player/Player.h"
#include "puzzle/player/PlayerInput.h"
#include "puzzle/player/PlayerMovement.h"

#include "tools/levelcheck/LevelCheck.h"
#include "puzzle/rules/LevelSolver.h"
#include "puzzle/rules/SlideRules.h"

namespace levels_replay {
namespace {

using Kelvo::Trezmo::GameState;
using Kelvo::Trezmo::TaskState;
using levelcheck::GridCell;
using levelcheck::SlideRules;

// The tutorial only lets through the swipes it teaches, in this order.
constexpr const char* TUTORIAL_LINE = "RIGHT UP LEFT DOWN";

std::string Describe(const std::optional<GridCell>& cell) {
    return cell ? "(" + std::to_string(cell->x) + ", " + std::to_string(cell->y) + ")" : "nowhere";
}

const char* StateName(GameState state) {
    switch (state) {
    case GameState::StartUp: return "StartUp";
    case GameState::Playing: return "Playing";
    case GameState::Lose: return "Lose";
    case GameState::Win: return "Win";
    }
    return "?";
}

using LevelReplay = LevelReplayFixture;

TEST_P(LevelReplay, TheCheckersLinePlayedWithSwipesWinsAndStoresTheNextPosition) {
    const ReplayMap& map = GetParam();
    const bool tutorial = map.level == 1 && map.variant == 0;

    const levelcheck::MapReport report = levelcheck::LevelCheck::CheckMap(map.path, {9, 11});
    ASSERT_TRUE(report.Ok()) << levelcheck::LevelCheck::Describe(report);
    const std::vector<levelcheck::Direction> line =
        tutorial ? *SlideRules::Parse(TUTORIAL_LINE) : report.solution.swipes;
    const levelcheck::ReplayResult expected = SlideRules::Play(*report.grid, line);
    ASSERT_TRUE(expected.complete) << SlideRules::Format(line) << ": " << expected.failure;
    SCOPED_TRACE(map.name + ": " + SlideRules::Format(line));

    ASSERT_TRUE(StartLevel(map.level, map.variant)) << "the game never started playing";
    EXPECT_EQ(RemainingCount(), levelcheck::LevelSolver(*report.grid).PaintableCells())
        << "the game and the checker count different paintable cells";
    Kelvo::Trezmo::Player::Player* player = Manager()->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_Input->instructions().Count(), tutorial ? 4 : 0);

    size_t played = 0;
    for (; played < line.size() && Manager()->state() == GameState::Playing; ++played) {
        const std::string swipe = std::to_string(played + 1) + " (" + levelcheck::DirectionName(line[played]) + ")";
        Swipe(line[played]);
        ASSERT_TRUE(StepUntilStanding())
            << "the character never stood still after swipe " << swipe << ": at " << Describe(CharacterCell())
            << ", sliding " << Kelvo::Trezmo::Player::MovementTypeName(player->m_Movement->currentMovementType());
        // A win stops the character where it painted the last cell, so only stops in play are compared.
        if (Manager()->state() == GameState::Playing) {
            EXPECT_EQ(Describe(CharacterCell()), Describe(expected.stops[played]))
                << "where the character stands after swipe " << swipe << " (game, then checker)";
        }
    }
    EXPECT_EQ(played, line.size()) << "the play ended before the line did";

    ASSERT_TRUE(StepUntilState(GameState::Win, 1.0))
        << "not won: state " << StateName(Manager()->state()) << ", the character at " << Describe(CharacterCell())
        << ", cells left " << RemainingCells();
    if (tutorial) {
        EXPECT_TRUE(player->m_Input->instructions().empty()) << "the tutorial still expects swipes";
    }

    // The win routine stores the position in its first step, in the frame after the win.
    for (int i = 0; i < 10 && Manager()->taskState() != TaskState::Running; ++i) host->Step();
    ASSERT_EQ(Manager()->taskState(), TaskState::Running);
    const std::pair<int, int> next = ReplayMaps::StoredAfterWin(map.level, map.variant);
    EXPECT_EQ(Pref("prefs_current_level", 0), next.first);
    EXPECT_EQ(Pref("prefs_current_level_suffix", -1), next.second);
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, LevelReplay, ::testing::ValuesIn(ReplayMaps::WithoutTimedHazards()),
                         [](const ::testing::TestParamInfo<ReplayMap>& info) { return info.param.name; });

} // namespace
} // namespace levels_replay
