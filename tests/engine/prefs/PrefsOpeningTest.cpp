// Opening a store in awkward surroundings: a read-only folder, side files in the way or left over, a foreign log.
#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/ReadOnlyFolder.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Logged(engine::LogLevel level, const std::vector<std::string>& phrases) {
    for (const auto& line : engine::Log::Captured()) {
        bool all = line.level == level;
        for (const auto& p : phrases) all = all && line.text.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Names in the folder starting with `prefix`, sorted.
std::vector<std::string> Named(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.rfind(prefix, 0) == 0) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PrefsOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A store of the player's, folded into its main file and closed.
        PlayerPrefs::Open(m_File);
        PlayerPrefs::SetInt("prefs_current_coins", 42);
        PlayerPrefs::SetString("prefs_bought_player_ids", "0,3");
        PlayerPrefs::Save();
        PlayerPrefs::Close();
        m_Original = ReadBytes(m_File);
        engine::Log::ClearCaptured();
    }
    void TearDown() override { PlayerPrefs::Close(); }

    void ExpectPlayersValues() {
        EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_coins"), 42);
        EXPECT_EQ(PlayerPrefs::GetString("prefs_bought_player_ids"), "0,3");
    }

    trezmo_test::TempDir m_Dir;
    std::string m_File = m_Dir.File("prefs.sqlite");
    std::string m_Original;
};

TEST_F(PrefsOpeningTest, AStoreInAReadOnlyFolderIsReadAndNeverSetAside) {
    trezmo_test::ReadOnlyFolder readOnly(m_Dir.path());
    if (!readOnly.locked()) GTEST_SKIP() << "this machine cannot make a folder read-only for this process";

    PlayerPrefs::Open(m_File);
    ExpectPlayersValues();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {m_File, "changes will not be saved"}));
    PlayerPrefs::SetInt("prefs_current_coins", 7);  // kept for this run
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_coins"), 7);
    PlayerPrefs::Close();

    EXPECT_EQ(ReadBytes(m_File), m_Original);
    EXPECT_EQ(Named(m_Dir.path(), "prefs.sqlite"), std::vector<std::string>{"prefs.sqlite"});
}

// A side file that is a folder is not the store's fault: the cause is named and the store is still read.
TEST_F(PrefsOpeningTest, ASideFileThatIsAFolderIsNamedAndTheStoreStaysReadable) {
    for (const char* side : {"-wal", "-journal"}) {
        SCOPED_TRACE(side);
        engine::Log::ClearCaptured();
        fs::create_directory(m_File + side);

        PlayerPrefs::Open(m_File);
        ExpectPlayersValues();
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, {m_File + side + " is a folder", "changes will not be saved"}));
        EXPECT_FALSE(Logged(engine::LogLevel::Error, {"moved it to"}));
        PlayerPrefs::Close();

        EXPECT_EQ(ReadBytes(m_File), m_Original);
        EXPECT_TRUE(Named(m_Dir.path(), "prefs.sqlite.corrupt").empty());
        fs::remove(m_File + side);
    }
}

// The log of another database beside the store: the store and the log go aside as they were found.
TEST_F(PrefsOpeningTest, AForeignLogIsSetAsideWithTheStoreBeforeAnythingFoldsItIn) {
    const std::string other = m_Dir.File("other.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores (name TEXT, points INTEGER);"
                     "INSERT INTO scores VALUES ('ann', 12)", nullptr, nullptr, nullptr);
    fs::copy_file(other + "-wal", m_File + "-wal");  // while open, so the log still holds every frame
    sqlite3_close(db);
    const std::string foreignLog = ReadBytes(m_File + "-wal");
    ASSERT_FALSE(foreignLog.empty());

    PlayerPrefs::Open(m_File);
    const std::vector<std::string> aside = Named(m_Dir.path(), "prefs.sqlite.corrupt-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadBytes(m_Dir.path() / aside.front()), m_Original) << aside.front();
    ASSERT_TRUE(fs::exists(m_Dir.path() / (aside.front() + "-wal")));
    EXPECT_EQ(ReadBytes(m_Dir.path() / (aside.front() + "-wal")), foreignLog);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, {m_File, aside.front()}));
    EXPECT_TRUE(PlayerPrefs::AllEntries().empty());
    EXPECT_EQ(PlayerPrefs::path(), m_File);
}

// A log whose store is gone is kept aside with a line, and a fresh store starts without replaying it.
TEST_F(PrefsOpeningTest, AnOrphanLogIsSetAsideNotDeleted) {
    fs::rename(m_File, m_Dir.File("moved.sqlite"));
    const std::string log = "a log whose store is gone";
    std::ofstream(m_File + "-wal", std::ios::binary) << log;

    PlayerPrefs::Open(m_File);
    EXPECT_TRUE(PlayerPrefs::AllEntries().empty());
    EXPECT_EQ(PlayerPrefs::path(), m_File);
    const std::vector<std::string> orphans = Named(m_Dir.path(), "prefs.sqlite.orphan-");
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].substr(orphans[0].size() - 4), "-wal");
    EXPECT_EQ(ReadBytes(m_Dir.path() / orphans[0]), log);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, {m_File + " is missing", "prefs.sqlite.orphan-"}));
    PlayerPrefs::SetInt("prefs_current_level", 3);
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_File);
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_level"), 3);
}

} // namespace
