// Every shipped map with timed hazards (spikes, cannons, skulls, rock heads, timer walls) must be winnable
// without dying: the checker's line, played in the game with real swipes, wins with some pause before each
// swipe. The pauses are searched: each try replays the level from its start with the pauses found so far.
#include "tests/levels_replay/LevelReplayFixture.h"

#include "engine/base/Log.h"

#include "tools/levelcheck/LevelCheck.h"
#include "puzzle/rules/LevelSolver.h"
#include "puzzle/rules/PauseSearch.h"
#include "puzzle/rules/SlideRules.h"

#include <string>
#include <vector>

namespace levels_replay {
namespace {

using Kelvo::Trezmo::GameState;
using levelcheck::Direction;
using levelcheck::GridCell;
using levelcheck::SlideRules;

class TimedLevelReplay : public LevelReplayFixture {
protected:
    // Plays the first `count` swipes of the line with their pauses from a fresh start of the level; returns
    // how many of them ended alive, playing (or won, for the last) and where the checker expects.
    size_t Survived(const std::vector<Direction>& line, const std::vector<GridCell>& stops,
                    const std::vector<int>& pauses, size_t count) {
        // Only the try that wins must run without warnings: a death in a failed try reports itself.
        engine::Log::ClearCaptured();
        if (!StartLevel(GetParam().level, GetParam().variant)) return 0;
        for (size_t i = 0; i < count; ++i) {
            for (int f = 0; f < pauses[i]; ++f) host->Step();
            if (Manager()->state() != GameState::Playing) return i;
            Swipe(line[i]);
            const bool stood = StepUntilStanding();
            const GameState state = Manager()->state();
            if (i + 1 == line.size()) return (state == GameState::Win || StepUntilState(GameState::Win, 1.0)) ? i + 1 : i;
            if (!stood || state != GameState::Playing) return i;
            const std::optional<GridCell> at = CharacterCell();
            if (!at || at->x != stops[i].x || at->y != stops[i].y) return i;
        }
        return count;
    }
};

TEST_P(TimedLevelReplay, TheCheckersLineWinsWithoutDyingGivenTheRightPauses) {
    const ReplayMap& map = GetParam();
    const levelcheck::MapReport report = levelcheck::LevelCheck::CheckMap(map.path, {9, 11});
    ASSERT_TRUE(report.Ok()) << levelcheck::LevelCheck::Describe(report);
    const std::vector<Direction>& line = report.solution.swipes;
    const levelcheck::ReplayResult expected = SlideRules::Play(*report.grid, line);
    ASSERT_TRUE(expected.complete) << SlideRules::Format(line) << ": " << expected.failure;
    SCOPED_TRACE(map.name + " (" + map.hazards + "): " + SlideRules::Format(line));

    const levelcheck::PauseResult found = levelcheck::PauseSearch::Search(
        line.size(), [&](const std::vector<int>& pauses, size_t count) {
            return Survived(line, expected.stops, pauses, count);
        });
    std::string pauses;
    for (int p : found.pauses) pauses += std::to_string(p) + " ";
    EXPECT_TRUE(found.found) << "no pauses found in " << found.tries << " tries; the furthest swipe survived: "
                             << found.deepest << " of " << line.size();
    RecordProperty("pauses", pauses);
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, TimedLevelReplay, ::testing::ValuesIn(ReplayMaps::WithTimedHazards()),
                         [](const ::testing::TestParamInfo<ReplayMap>& info) { return info.param.name; });

} // namespace
} // namespace levels_replay
