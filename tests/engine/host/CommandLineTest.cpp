// The executable's options: a window run by default, headless runs with their script and settings, mistakes.
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Parses argument lists in-process and checks the options that come back, or the message when none
// do. Parse returns a result that tests false on a mistake and writes the reason into the string
// passed in, so the result has to be tested before a field is read.
TEST(CommandLine, ReadsOptions) {
    std::string error;
    auto o = engine::CommandLine::Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);

    o = engine::CommandLine::Parse(
        {"--headless", "--script", "a.scn", "--prefs", "/tmp/p.sqlite", "--seed", "42", "--screen", "720x1280",
         "--settings", "centre.json"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "a.scn");
    EXPECT_EQ(o->prefsPath, "/tmp/p.sqlite");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->screenHeight, 1280);
    EXPECT_EQ(o->settingsPath, "centre.json");

    o = engine::CommandLine::Parse({"--settings", "centre.json"}, error);
    ASSERT_TRUE(o) << "a window run takes a settings file too: " << error;
    EXPECT_EQ(o->settingsPath, "centre.json");
}

TEST(CommandLine, RefusesMistakesWithAReason) {
    // Each reason only has to occur somewhere in the message, so the 1080x4097 case gives just the
    // beginning of it. A width of 0 is refused as a malformed size, and 4097 is one pixel past the
    // limit on a single side.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "a.scn"}, "--script and --prefs go with --headless"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--script", "a", "--seed", "-1"}, "--seed needs a whole number"},
        {{"--headless", "--script", "a", "--screen", "1080"}, "--screen needs WIDTHxHEIGHT"},
        {{"--headless", "--script", "a", "--screen", "0x10"}, "--screen needs WIDTHxHEIGHT"},
        {{"--headless", "--script", "a", "--screen", "16384x16384"},
         "--screen 16384x16384 is larger than any phone or design screen (at most 4096 pixels a side)"},
        {{"--headless", "--script", "a", "--screen", "1080x4097"}, "--screen 1080x4097 is larger"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--settings"}, "--settings needs a value"},
    };
    for (const auto& [args, reason] : cases) {
        // A fresh string for each case, so that a reason left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(engine::CommandLine::Parse(args, error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

} // namespace
