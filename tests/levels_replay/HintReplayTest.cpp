// Every shipped map without timed hazards, played in the game by pressing the hint button and swiping the way
// the hand shows: from the start, and after a first swipe off the shortest line, the hints win in exactly the
// fewest swipes the solver proves from there, or say at once that no line can win any more.
#include "tests/levels_replay/LevelReplayFixture.h"

#include "core/Consts.h"
#include "puzzle/rules/LevelSolver.h"
#include "puzzle/rules/PlayStates.h"
#include "puzzle/rules/SlideRules.h"
#include "puzzle/ui/GUIHint.h"

#include "tools/levelcheck/LevelCheck.h"

#include "engine/object/Objects.h"
#include "engine/prefs/PlayerPrefs.h"

namespace levels_replay {
namespace {

using Kelvo::Trezmo::GameState;
using Kelvo::Trezmo::HintKind;
using levelcheck::Direction;
using levelcheck::SlideRules;

class HintReplay : public LevelReplayFixture {
protected:
    void SetUp() override {
        LevelReplayFixture::SetUp();
        report = levelcheck::LevelCheck::CheckMap(GetParam().path, {9, 11});
        ASSERT_TRUE(report.Ok()) << levelcheck::LevelCheck::Describe(report);
    }

    Kelvo::Trezmo::UI::GUIHint* Hint() const { return engine::FindObjectOfType<Kelvo::Trezmo::UI::GUIHint>(true); }

    // Presses the hint button and swipes the way the hand shows until the level is won, at most `limit`
    // swipes; gives the number of swipes, or -1 when a hint was anything but a swipe (with the reason added).
    int FollowHints(int limit) {
        int swipes = 0;
        while (Manager()->state() == GameState::Playing && swipes <= limit) {
            Hint()->ShowHint();
            const Kelvo::Trezmo::HintAnswer answer = Hint()->lastAnswer();
            if (answer.kind != HintKind::SWIPE) {
                ADD_FAILURE() << "hint " << swipes + 1 << " is " << answer.Name() << ", cells left " << RemainingCells();
                return -1;
            }
            Swipe(static_cast<Direction>(static_cast<int>(answer.direction)));
            ++swipes;
            if (!StepUntilStanding()) break;
        }
        return StepUntilState(GameState::Win, 1.0) ? swipes : -1;
    }

    levelcheck::MapReport report;
};

TEST_P(HintReplay, FollowingTheHintsFromTheStartWinsInTheFewestSwipes) {
    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_FREE_HINTS, 1000);
    ASSERT_TRUE(StartLevel(GetParam().level, GetParam().variant));
    const int fewest = static_cast<int>(report.solution.swipes.size());
    EXPECT_EQ(FollowHints(fewest), fewest) << SlideRules::Format(report.solution.swipes);
}

TEST_P(HintReplay, AfterASwipeOffTheLineTheHintStillWinsInTheFewestSwipesOrTellsTheDeadEnd) {
    const ReplayMap& map = GetParam();
    if (map.level == 1 && map.variant == 0) GTEST_SKIP() << "the tutorial lets through only the swipes it teaches";
    const levelcheck::LevelGrid& grid = *report.grid;
    const levelcheck::PlayState start{*grid.Start(), {}};
    // The first safe swipe, in the solver's order, that is not the first of its line.
    std::optional<levelcheck::PlayState> after;
    Direction detour = Direction::RIGHT;
    for (Direction d : levelcheck::kDirections) {
        if (d == report.solution.swipes.front() || !(after = levelcheck::PlayStates::After(grid, start, d))) continue;
        detour = d;
        break;
    }
    if (!after) GTEST_SKIP() << "every other first swipe is unsafe";
    const levelcheck::Solution expected = levelcheck::LevelSolver(grid).SolveFrom(after->at, after->painted);
    SCOPED_TRACE(std::string("first swipe ") + levelcheck::DirectionName(detour));

    engine::PlayerPrefs::SetInt(Kelvo::Trezmo::Consts::PREFS_FREE_HINTS, 1000);
    ASSERT_TRUE(StartLevel(map.level, map.variant));
    Swipe(detour);
    ASSERT_TRUE(StepUntilStanding());
    ASSERT_EQ(Manager()->state(), GameState::Playing);
    if (!expected.solved) {
        Hint()->ShowHint();
        EXPECT_EQ(Hint()->lastAnswer().kind, HintKind::DEAD_END) << Hint()->lastAnswer().Name();
        return;
    }
    const int fewest = static_cast<int>(expected.swipes.size());
    EXPECT_EQ(FollowHints(fewest), fewest) << SlideRules::Format(expected.swipes);
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, HintReplay, ::testing::ValuesIn(ReplayMaps::WithoutTimedHazards()),
                         [](const ::testing::TestParamInfo<ReplayMap>& info) { return info.param.name; });

} // namespace
} // namespace levels_replay
