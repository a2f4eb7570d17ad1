// Logger's forms, read back from the engine log at the level each writes.
#include "core/Array.h"
#include "core/List.h"
#include "core/Logger.h"
#include "core/String.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace coretest {

// Runs each logging call against an emptied capture buffer and compares the one line it leaves,
// level and text. A LogCase holds the call as a function, so it runs inside the test, after the
// clearing, and not while the table is built. List and id forms are tried with standard containers
// and with the Kelvo ones.
struct LogCase {
    const char* name;
    std::function<void()> write;
    engine::LogLevel level;
    std::string text;
};

class LoggerTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(LoggerTest, WritesOneLineInItsForm) {
    const LogCase& c = GetParam();
    engine::Log::ClearCaptured();
    c.write();
    const auto lines = engine::Log::Captured();
    // Stops here on a wrong count, since the lines below index the first entry.
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].level, c.level) << c.name;
    EXPECT_EQ(lines[0].text, c.text) << c.name;
}

const engine::LogLevel kInfo = engine::LogLevel::Info;
const engine::LogLevel kError = engine::LogLevel::Error;

// Objects and plain lists put a space after every item, the last included, so "a" and 1 give "a 1
// "; a text that itself ends in a space is followed by two. Labelled ids put " - " between items
// only: 3, 5, 8 give "Ids: 3 - 5 - 8", and an empty list leaves "Ids: ".
INSTANTIATE_TEST_SUITE_P(
    Forms, LoggerTest,
    ::testing::Values(
        LogCase{"message", [] { Logger::d("Screen Name: Shop"); }, kInfo, "Screen Name: Shop"},
        LogCase{"objects", [] { Logger::d(Logger::Objects{"a", 1}); }, kInfo, "a 1 "},
        LogCase{"mixed objects", [] { Logger::d(Logger::Objects{"Watched Video Rewarded Succeed? ", true, 2.5}); },
                kInfo, "Watched Video Rewarded Succeed?  true 2.5 "},
        LogCase{"no objects", [] { Logger::d(Logger::Objects{}); }, kInfo, ""},
        LogCase{"string list", [] { Logger::d(std::vector<std::string>{"x", "y"}); }, kInfo, "x y "},
        LogCase{"list field", [] { Logger::d(Kelvo::List<Kelvo::String>{"p", "q"}); }, kInfo, "p q "},
        LogCase{"ids", [] { Logger::d("Ids", {3, 5, 8}); }, kInfo, "Ids: 3 - 5 - 8"},
        LogCase{"no ids", [] { Logger::d("Ids", std::vector<int>{}); }, kInfo, "Ids: "},
        LogCase{"one id", [] { Logger::d("Ids", std::vector<int>{4}); }, kInfo, "Ids: 4"},
        LogCase{"id list field", [] { Logger::d("Ids", Kelvo::List<int>{3, 5, 8}); }, kInfo, "Ids: 3 - 5 - 8"},
        LogCase{"id array", [] { Logger::d("Ids", std::array<int, 3>{3, 5, 8}); }, kInfo, "Ids: 3 - 5 - 8"},
        LogCase{"id array field", [] { Logger::d("Ids", Kelvo::Array<int, 2>{-1, 0}); }, kInfo, "Ids: -1 - 0"},
        LogCase{"date",
                [] {
                    std::tm local{};
                    // tm_year counts from 1900 and tm_mon from 0, so 2 is March.
                    local.tm_year = 2024 - 1900;
                    local.tm_mon = 2;
                    local.tm_mday = 5;
                    local.tm_hour = 7;
                    local.tm_min = 8;
                    local.tm_sec = 9;
                    // A negative value lets mktime work out whether daylight saving applies; 0
                    // could shift the hour in some zones.
                    local.tm_isdst = -1;
                    Logger::d(std::chrono::system_clock::from_time_t(std::mktime(&local)));
                },
                kInfo, "2024-03-05 07:08:09"},
        LogCase{"error message", [] { Logger::e("Can not find level."); }, kError, "Can not find level."},
        LogCase{"error objects", [] { Logger::e(Logger::Objects{"dead at", 3}); }, kError, "dead at 3 "},
        LogCase{"error list", [] { Logger::e(std::vector<int>{1, 2}); }, kError, "1 2 "}),
    [](const auto& info) {
        // Test names may not hold spaces: "no ids" becomes no_ids.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

} // namespace coretest
