// Settings: the shipped defaults, the user's override file, bad files, and the user data folder.
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/UserData.h"
#include "tests/engine/prefs/ScopedEnv.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::Settings;

namespace {

// Loads settings from the shipped defaults with an optional user file merged on top, then reads
// them back by dotted path. The fixture points XDG_DATA_HOME into a temporary folder, so a Load
// given only the defaults path picks up the settings.json the test wrote there. Settings and the
// captured log are shared by the whole process, which is why the log is cleared before each
// fixture test and the defaults are loaded again after it. The last test leaves the fixture and
// checks how the user data folder is chosen.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::ClearCaptured(); }
    // Later tests in this program see the shipped defaults only, never this test's files.
    void TearDown() override { Settings::Load(Settings::DefaultsPath(), ""); }

    void WriteUserFile(const std::string& text) {
        // The folder does not exist at first, and an output stream would not create it. Calling
        // this again replaces the earlier text.
        std::filesystem::create_directories(m_Dir.File("data/trezmo"));
        std::ofstream(UserFile()) << text;
    }
    // Must match the folder UserDataDir picks under XDG_DATA_HOME, or Load would miss the file.
    std::string UserFile() const { return m_Dir.File("data/trezmo/settings.json"); }

    static bool LogMentions(const std::string& text) { return engine::Log::Contains(text); }

    trezmo_test::TempDir m_Dir;
    // Declared after m_Dir because its value comes from it. Destruction runs in reverse, so the
    // variable is restored before the folder goes.
    trezmo_test::ScopedEnv m_Xdg{"XDG_DATA_HOME", m_Dir.File("data")};
};

TEST_F(SettingsTest, ShippedDefaultsHoldTheTestPaymentCentreAndAddresses) {
    // No user file has been written, so the defaults are seen alone.
    Settings::Load(Settings::DefaultsPath());
    EXPECT_TRUE(Settings::GetBool("payment.testMode", false));
    EXPECT_EQ(Settings::GetString("payment.liveUrl"), "https://pay.kelvo.example");
    EXPECT_EQ(Settings::GetString("payment.testUrl"), "https://127.0.0.1:8443");
    EXPECT_EQ(Settings::GetString("payment.testAppKey"), "yO1gVhjX2f73Zbln");
    EXPECT_EQ(Settings::GetString("payment.testAppSecret"), "sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ");
    EXPECT_TRUE(Settings::Has("http.caFile"));
    // The fallback "unset" would show up here if the key were missing.
    EXPECT_EQ(Settings::GetString("http.caFile", "unset"), "");
    EXPECT_EQ(Settings::GetString("support.puzzleEmail"), "support@kelvo.example");
    EXPECT_EQ(Settings::GetString("support.shooterEmail"), "shooter@kelvo.example");
    EXPECT_EQ(Settings::GetString("terms.url"), "https://kelvo.example/terms");
    EXPECT_EQ(Settings::GetString("app.version"), "1.0.0");
    EXPECT_EQ(Settings::GetInt("app.targetFrameRate"), 60);
}

TEST_F(SettingsTest, UserFileOverridesMemberByMember) {
    WriteUserFile(R"({"payment": {"testMode": false, "liveAppKey": "live-key"}, "extra": {"depth": {"n": 3}}})");
    Settings::Load(Settings::DefaultsPath());
    // The fallback is the opposite of the expected value, so a key that was not found would fail
    // the check.
    EXPECT_FALSE(Settings::GetBool("payment.testMode", true));
    EXPECT_EQ(Settings::GetString("payment.liveAppKey"), "live-key");
    EXPECT_EQ(Settings::GetString("payment.liveAppSecret"), "gxKKTZ9imXm7Yrd3aQBNEGJMq6lNakVX");
    // The user file has a "payment" object without this member; the shipped value shows that
    // objects are merged, not replaced whole.
    EXPECT_EQ(Settings::GetString("payment.testUrl"), "https://127.0.0.1:8443");
    EXPECT_EQ(Settings::GetInt("extra.depth.n"), 3);
    EXPECT_EQ(Settings::GetString("terms.url"), "https://kelvo.example/terms");
}

TEST_F(SettingsTest, MalformedUserFileIsLoggedByNameAndIgnoredWithoutItsText) {
    // The array is valid JSON but has no object at its root, and the last text breaks only at a
    // trailing comma, after a complete member. The marker word makes any quoting of the file in
    // the log easy to find.
    const char* bad[] = {
        R"({"payment": {"testAppSecret": "leaked-secret)",
        R"(["leaked-secret"])",
        "",
        R"({"payment": {"testAppSecret": "leaked-secret",}})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each text, so an error logged for an earlier one cannot satisfy the check.
        engine::Log::ClearCaptured();
        WriteUserFile(text);
        Settings::Load(Settings::DefaultsPath());
        EXPECT_TRUE(engine::Log::Contains(UserFile(), engine::LogLevel::Error));
        EXPECT_FALSE(LogMentions("leaked-secret"));
        // Shows that nothing read before the syntax error was merged.
        EXPECT_EQ(Settings::GetString("payment.testAppSecret"), "sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ");
        EXPECT_TRUE(Settings::GetBool("payment.testMode"));
    }
}

TEST_F(SettingsTest, MalformedOrMissingDefaultsLeaveEmptySettings) {
    const std::string broken = m_Dir.File("broken.json");
    std::ofstream(broken) << "{\"app\": ";
    for (const std::string& file : {broken, m_Dir.File("missing.json")}) {
        SCOPED_TRACE(file);
        engine::Log::ClearCaptured();
        Settings::Load(file);
        EXPECT_TRUE(engine::Log::Contains(file, engine::LogLevel::Error));
        EXPECT_FALSE(Settings::Has("app"));
        EXPECT_EQ(Settings::GetString("app.version", "none"), "none");
    }
}

TEST_F(SettingsTest, WrongKindsGiveTheDefaultAndNeverLogTheValue) {
    Settings::Load(Settings::DefaultsPath());
    EXPECT_EQ(Settings::GetInt("payment.testAppSecret", 5), 5);
    EXPECT_FALSE(Settings::GetBool("payment.testAppSecret", false));
    EXPECT_TRUE(Settings::GetBool("app.targetFrameRate", true));
    // A number is not turned into the text "60", and an object is not text either. GetFloat, by
    // contrast, accepts the whole number.
    EXPECT_EQ(Settings::GetString("app.targetFrameRate", "d"), "d");
    EXPECT_EQ(Settings::GetString("payment", "d"), "d");
    EXPECT_EQ(Settings::GetFloat("app.targetFrameRate"), 60.0f);
    // "1.0.0" begins with a digit, so -1 shows that a leading number is not picked out of a
    // string.
    EXPECT_EQ(Settings::GetInt("app.version", -1), -1);
    // The warning names the path, which is enough to find the bad entry without revealing its
    // value.
    EXPECT_TRUE(engine::Log::Contains("payment.testAppSecret", engine::LogLevel::Warning));
    EXPECT_FALSE(LogMentions("sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ"));
}

TEST_F(SettingsTest, HasFollowsDottedPaths) {
    Settings::Load(Settings::DefaultsPath());
    EXPECT_TRUE(Settings::Has("payment"));
    EXPECT_TRUE(Settings::Has("payment.testMode"));
    EXPECT_FALSE(Settings::Has("payment.nothing"));
    // A boolean has no members to step into, and a trailing dot does not count as the group
    // itself.
    EXPECT_FALSE(Settings::Has("payment.testMode.deeper"));
    EXPECT_FALSE(Settings::Has("payment."));
    EXPECT_FALSE(Settings::Has(""));
}

TEST_F(SettingsTest, SetCreatesThePathAndReplacesValues) {
    Settings::Load(Settings::DefaultsPath());
    Settings::Set("payment.testMode", false);
    Settings::Set("a.b.c", 5);
    // Goes into the "a.b" object made by the call before it; "c" must still be there afterwards.
    Settings::Set("a.b.f", 0.25);
    Settings::Set("payment.caFile", "tests/ca.pem");
    Settings::Set("app.version.major", 2);  // a string on the way is replaced by an object
    EXPECT_FALSE(Settings::GetBool("payment.testMode", true));
    EXPECT_EQ(Settings::GetInt("a.b.c"), 5);
    EXPECT_EQ(Settings::GetFloat("a.b.f"), 0.25f);
    EXPECT_EQ(Settings::GetString("payment.caFile"), "tests/ca.pem");
    EXPECT_EQ(Settings::GetInt("app.version.major"), 2);
    // Setting two other members of "payment" leaves this one alone.
    EXPECT_EQ(Settings::GetString("payment.testAppKey"), "yO1gVhjX2f73Zbln");
}

// Uses no fixture, because each case sets XDG_DATA_HOME itself while HOME stays fixed for the
// whole test.
TEST(UserDataDir, FollowsXdgDataHomeElseHome) {
    trezmo_test::TempDir dir;
    trezmo_test::ScopedEnv home("HOME", dir.File("home"));
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, and the folder
    // under HOME is used.
    const struct {
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {dir.File("xdg"), dir.File("xdg/trezmo")},
        {std::nullopt, dir.File("home/.local/share/trezmo")},
        {std::string(""), dir.File("home/.local/share/trezmo")},
        {std::string("relative/path"), dir.File("home/.local/share/trezmo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("<unset>"));
        trezmo_test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        // Three cases expect the same folder. Without the removal, one created by an earlier case
        // would hide a call that creates nothing.
        std::filesystem::remove_all(c.expected);
        EXPECT_EQ(engine::UserDataDir(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

} // namespace
