// Batches of preference writes: committed together, or (when the file refuses one) none of them in the file.
#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using engine::PlayerPrefs;
using engine::PrefsBatch;

namespace {

class PrefsBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCaptured();
        PlayerPrefs::Open(m_File);
    }
    void TearDown() override { PlayerPrefs::Close(); }
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(m_File);
    }
    // A trigger beside the store that refuses one key, as a full disk or a damaged page would refuse a row.
    void RefuseKey(const char* key) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_File.c_str(), &db), SQLITE_OK);
        const std::string sql = std::string("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = '") + key +
                                "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    trezmo_test::TempDir m_Dir;
    std::string m_File = m_Dir.File("prefs.sqlite");
};

TEST_F(PrefsBatchTest, EveryChangeReachesTheFileInOrder) {
    PlayerPrefs::SetString("gone", "x");
    PrefsBatch batch;
    batch.SetInt("coins", 5).SetString("orders", "{}").SetFloat("f", 0.5f).DeleteKey("gone").SetInt("coins", 7);
    EXPECT_TRUE(PlayerPrefs::Commit(batch));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("orders"), "{}");
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PrefsBatchTest, ARefusedChangeLeavesTheFileAsItWas) {
    PlayerPrefs::SetInt("coins", 1);
    RefuseKey("orders");
    Reopen();
    PrefsBatch batch;
    batch.SetInt("coins", 100).SetString("orders", "{\"P1\":1}");
    EXPECT_FALSE(PlayerPrefs::Commit(batch));
    EXPECT_TRUE(engine::Log::Contains("cannot save 2 changes together", engine::LogLevel::Error));
    // This run goes on with what it asked for, as with single writes; the file kept neither change.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("orders"));
    // The store still takes writes after the rolled-back transaction.
    PlayerPrefs::SetInt("coins", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
}

TEST_F(PrefsBatchTest, AnEmptyBatchChangesNothing) {
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_TRUE(PlayerPrefs::Commit(PrefsBatch{}));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

} // namespace
