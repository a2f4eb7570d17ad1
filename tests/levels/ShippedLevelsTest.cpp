// The shipped levels: all 90 present, each passing the checker with a proven shortest line that fits the
// screen, the tutorial's line, rising difficulty, one new mechanic at a time, and the level list in step.
#include "tests/levels/LevelFixtures.h"
#include "tools/levelcheck/LevelCheck.h"
#include "puzzle/rules/SlideRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>

using levelcheck::LevelCheck;
using levelcheck::MapReport;
using levelcheck::SlideRules;

namespace {

// Checking a map takes a solve; each is done once and shared by the tests below.
const MapReport& Report(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, MapReport> reports;
    // The lock is held through the solve too, so two callers asking for one map cannot both solve
    // it. The reference handed back outlives the lock: a std::map keeps its entries in place as
    // others are added, and nothing here erases one.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = reports.find(path);
    if (it == reports.end()) it = reports.emplace(path, LevelCheck::CheckMap(path, {9, 11})).first;
    return it->second;
}

// "level_1_0.tmj" gives "level_1_0". The result also serves as a test name below, so it may hold
// only letters, digits and underscores.
std::string MapName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

class ShippedLevel : public testing::TestWithParam<std::string> {};

} // namespace

TEST(ShippedLevels, ThirtyLevelsOfThreeVariants) {
    const std::vector<std::string> maps = levels_test::ShippedMaps();
    ASSERT_EQ(maps.size(), 90u);
    // The maps must come in number order, three to a level: n = 5 expects "level_2_2" and n = 89
    // "level_30_2". Plain text order would put level 10 ahead of level 2. The count is asserted
    // first because the loop indexes up to 89.
    for (int n = 0; n < 90; ++n)
        EXPECT_EQ(MapName(maps[static_cast<size_t>(n)]), "level_" + std::to_string(n / 3 + 1) + "_" + std::to_string(n % 3));
}

TEST_P(ShippedLevel, PassesWithAProvenShortestLine) {
    const MapReport& report = Report(GetParam());
    // This has to stop the test on failure, since the replay below dereferences the grid.
    ASSERT_TRUE(report.Ok()) << LevelCheck::Describe(report);
    EXPECT_TRUE(report.solution.minimal) << LevelCheck::Describe(report);
    const levelcheck::ReplayResult replay = SlideRules::Play(*report.grid, report.solution.swipes);
    EXPECT_TRUE(replay.complete) << replay.failure;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::ValuesIn(levels_test::ShippedMaps()),
                         [](const testing::TestParamInfo<std::string>& info) { return MapName(info.param); });

TEST(ShippedLevels, TutorialIsPaintedByRightUpLeftDown) {
    const MapReport& report = Report((levels_test::LevelsFolder() / "level_1_0.tmj").string());
    ASSERT_TRUE(report.grid.has_value());
    const levelcheck::ReplayResult replay = SlideRules::Play(*report.grid, *SlideRules::Parse("RIGHT UP LEFT DOWN"));
    EXPECT_TRUE(replay.complete) << replay.failure << ", " << replay.unpainted.size() << " cells left";
    // The solver needs four swipes as well, so the line taught is itself one of the shortest.
    EXPECT_EQ(report.solution.swipes.size(), 4u);
}

TEST(ShippedLevels, ShortestLinesNeverGetShorterAndEndFarLongerThanTheTutorial) {
    size_t previous = 0;
    for (const std::string& path : levels_test::ShippedMaps()) {
        const size_t swipes = Report(path).solution.swipes.size();
        // Equal lengths pass; only a drop fails. The comparison relies on the maps coming in
        // playing order.
        EXPECT_GE(swipes, previous) << MapName(path);
        previous = swipes;
    }
    // After the loop this holds the last map's count. 16 is four times the tutorial's 4 swipes.
    EXPECT_GE(previous, 16u);
}

TEST(ShippedLevels, MechanicsComeOneAtATimeThenMix) {
    const std::vector<std::string> order = {"shifters", "teleports", "spikes", "cannons", "skulls",
                                            "rock heads", "timer walls", "death zones"};
    size_t introduced = 0;   // mechanics met so far, in the order above
    for (const std::string& path : levels_test::ShippedMaps()) {
        const int level = LevelCheck::LevelOf(path)->first;
        const std::string mechanics = LevelCheck::Mechanics(*Report(path).grid);
        if (level >= 28) {
            // The names are joined by commas, so one more than the commas is the number of
            // mechanics: two commas mean three.
            EXPECT_GE(std::count(mechanics.begin(), mechanics.end(), ',') + 1, 3) << MapName(path) << ": " << mechanics;
            continue;
        }
        if (mechanics == "floor") {
            EXPECT_LE(level, 4) << "only the first levels are plain floor";
            continue;
        }
        ASSERT_EQ(mechanics.find(','), std::string::npos) << MapName(path) << " brings in two: " << mechanics;
        // Moves on only when the map shows the next mechanic in line. After "shifters" the count
        // is 1, so another shifter map leaves it there and still matches order[0], while
        // "teleports" raises it to 2. Skipping ahead or going back to an earlier mechanic fails
        // the comparison below.
        if (introduced < order.size() && mechanics == order[introduced]) ++introduced;
        EXPECT_EQ(mechanics, order[introduced - 1]) << MapName(path) << " is out of order";
    }
    // Levels from 28 on never reach the counter, so all eight mechanics must have had their turn
    // by level 27.
    EXPECT_EQ(introduced, order.size());
}

TEST(ShippedLevels, LevelListMatchesTheChecker) {
    // Rows of the list: | level | variant | size | mechanics | swipes | line |
    const std::string list = levels_test::ReadText(levels_test::LevelsFolder() / "README.md");
    std::map<std::pair<int, int>, std::vector<std::string>> rows;
    // The heading and the dashes under it do not match, because the first two columns must be
    // digits. They are passed over without an error.
    const std::regex row(R"(^\|\s*(\d+)\s*\|\s*(\d)\s*\|([^|]*)\|([^|]*)\|\s*(\d+)\s*\|([^|]*)\|\s*$)");
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        auto trim = [](std::string s) {
            // For a cell of blanks only, the first erase empties the string; the second then
            // starts at npos + 1, which is 0, and does no harm.
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        // The swipe count needs no trimming, as its pattern leaves the blanks outside the group. A
        // level and variant listed twice share one key, so the row count below would fall short of
        // 90.
        rows[{std::stoi(m[1].str()), std::stoi(m[2].str())}] = {trim(m[3].str()), trim(m[4].str()), m[5].str(),
                                                                 trim(m[6].str())};
    }
    EXPECT_EQ(rows.size(), 90u);
    for (const std::string& path : levels_test::ShippedMaps()) {
        const MapReport& report = Report(path);
        const auto it = rows.find(*LevelCheck::LevelOf(path));
        ASSERT_NE(it, rows.end()) << MapName(path) << " is not in the list";
        const std::vector<std::string>& cells = it->second;
        EXPECT_EQ(cells[0], std::to_string(report.grid->Width()) + " x " + std::to_string(report.grid->Height()))
            << MapName(path);
        EXPECT_EQ(cells[1], LevelCheck::Mechanics(*report.grid)) << MapName(path);
        EXPECT_EQ(cells[2], std::to_string(report.solution.swipes.size())) << MapName(path);
        EXPECT_EQ(cells[3], SlideRules::Format(report.solution.swipes)) << MapName(path);
    }
}
