// The preference store on a real SQLite file: round trips, kinds, deletion, reopening, the default file.
#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/ScopedEnv.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

using engine::PlayerPrefs;
using engine::PrefKind;
using engine::PrefValue;

namespace {

// Exercises the static preference store against real files in temporary folders. The fixture opens
// a file before each of its tests and closes it afterwards; a test writes values, reads them back
// and often calls Reopen to read them again, so that memory and file are both checked. The store
// is shared by the whole process, so a test must not rely on what an earlier one left open. The
// last two tests do without the fixture, for the default path and for a path that cannot be
// created.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ClearCaptured();
        PlayerPrefs::Open(m_File);
        // A failed Open falls back to memory and leaves the path empty, so this stops a test that
        // would otherwise run without its file.
        ASSERT_EQ(PlayerPrefs::path(), m_File);
    }
    void TearDown() override { PlayerPrefs::Close(); }

    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(m_File);
    }

    trezmo_test::TempDir m_Dir;
    // Initialised from m_Dir, so it must be declared after it.
    std::string m_File = m_Dir.File("prefs.sqlite");
};

// Picks the setter by the type the variant holds. A further kind would fall into the last branch,
// where std::get throws.
void Store(const std::string& key, const PrefValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v))
        PlayerPrefs::SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&v))
        PlayerPrefs::SetFloat(key, *f);
    else
        PlayerPrefs::SetString(key, std::get<std::string>(v));
}

// Reads back through the getter of the value's own kind, with a default no case uses.
PrefValue Fetch(const std::string& key, const PrefValue& like) {
    if (std::holds_alternative<int32_t>(like)) return PlayerPrefs::GetInt(key, 424242);
    if (std::holds_alternative<float>(like)) return PlayerPrefs::GetFloat(key, 424242.0f);
    return PlayerPrefs::GetString(key, "<default>");
}

// Floats compare by bits, so a NaN or a -0 that came back changed is caught.
bool Same(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        // Two NaNs count as the same whatever their payload bits, as == would never match them.
        if (std::isnan(*fa)) return std::isnan(fb);
        // -0.0f == 0.0f is true, so only comparing the bytes notices a lost sign.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

std::string CaseKey(size_t i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

const std::vector<PrefValue>& RoundTripCases() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The explicit length 10 keeps the text after the NUL, where the plain constructor
    // would stop at "nul"; the SQL fragment must come back as ordinary text.
    static const std::vector<PrefValue> cases = {
        int32_t{0},
        int32_t{-1},
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(),
        0.1f,
        -0.0f,
        -3.4e38f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        std::string(),
        std::string("0,3,1"),
        std::string("h\xC3\xA9llo \xE2\x9C\x93"),
        std::string("nul\0inside", 10),
        std::string("'); DROP TABLE prefs; --"),
    };
    return cases;
}

TEST_F(PlayerPrefsTest, EveryKindRoundTripsInMemoryAndThroughTheFile) {
    const auto& cases = RoundTripCases();
    for (size_t i = 0; i < cases.size(); ++i) Store(CaseKey(i), cases[i]);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "case " << i << (pass ? " after reopening" : " in memory"));
            const std::string key = CaseKey(i);
            EXPECT_TRUE(PlayerPrefs::HasKey(key));
            EXPECT_TRUE(Same(Fetch(key, cases[i]), cases[i]));
        }
        Reopen();
    }
}

TEST_F(PlayerPrefsTest, KeysAreArbitraryText) {
    // The last two differ only from the NUL on: a store that cut keys there would write both to
    // "a", and key #4 would read 6 instead of 5.
    const std::string keys[] = {"", "Highscore_3", "with space", "quote'\"", std::string("a\0b", 3), "a"};
    for (int i = 0; i < 6; ++i) PlayerPrefs::SetInt(keys[i], i + 1);
    Reopen();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PlayerPrefs::GetInt(keys[i], -1), i + 1) << "key #" << i;
}

TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefaultAlsoAfterReopening) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 1.5f);
    PlayerPrefs::SetString("string", "9");
    PlayerPrefs::SetInt("changed", 3);
    // Replaces the kind together with the value: GetInt then gives its default -1, not the earlier
    // 3.
    PlayerPrefs::SetString("changed", "now text");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "after reopening" : "in memory");
        // Getters do not convert: the stored 5 does not come back as 5.0, nor the text "9" as 9.
        EXPECT_EQ(PlayerPrefs::GetFloat("int", 2.5f), 2.5f);
        EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 5);
        EXPECT_EQ(PlayerPrefs::GetInt("float", 7), 7);
        EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("string", 3), 3);
        EXPECT_EQ(PlayerPrefs::GetFloat("string", 4.0f), 4.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("changed", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("changed"), "now text");
        Reopen();
    }
}

TEST_F(PlayerPrefsTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("prefs_current_level"));
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_level", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_level"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("x"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("prefs_bought_player_ids", "0"), "0");
    EXPECT_EQ(PlayerPrefs::GetString("y"), "");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::SetFloat("c", 3.0f);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 42), 42);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::AllEntries().empty());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::AllEntries().empty());
    PlayerPrefs::SetInt("after", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(PlayerPrefsTest, AllEntriesListsKeysInOrderWithTheirKinds) {
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetFloat("C", 0.5f);
    Reopen();
    const auto entries = PlayerPrefs::AllEntries();
    ASSERT_EQ(entries.size(), 3u);
    // Order is by byte value, so upper-case C comes before a and b, whatever the order of writing.
    EXPECT_EQ(entries[0].key, "C");
    EXPECT_EQ(entries[0].kind(), PrefKind::Float);
    EXPECT_EQ(std::get<float>(entries[0].value), 0.5f);
    EXPECT_EQ(entries[1].key, "a");
    EXPECT_EQ(entries[1].kind(), PrefKind::Int);
    EXPECT_EQ(std::get<int32_t>(entries[1].value), 2);
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_STREQ(engine::PrefKindName(entries[2].kind()), "string");
}

TEST_F(PlayerPrefsTest, SaveBringsWritesIntoTheMainFile) {
    PlayerPrefs::SetInt("prefs_current_coins", 95);
    PlayerPrefs::Save();
    // Only the main file is copied: without the fold-in the value would still sit in the side log.
    const std::string copy = m_Dir.File("copy.sqlite");
    std::filesystem::copy_file(m_File, copy);
    // Open is called with m_File still open and has to switch to the copy by itself.
    PlayerPrefs::Open(copy);
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_coins", -1), 95);
}

TEST(PlayerPrefsDefaultFile, OpensPrefsSqliteInTheUserDataFolderOnFirstUse) {
    trezmo_test::TempDir dir;
    trezmo_test::ScopedEnv xdg("XDG_DATA_HOME", dir.File("data"));
    // Lets go of any file an earlier test left open, so that the SetInt below is a first use and
    // opens the default path itself.
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("prefs_sound_switch", 0);
    const std::string expected = dir.File("data/trezmo/prefs.sqlite");
    EXPECT_EQ(PlayerPrefs::path(), expected);
    PlayerPrefs::Close();
    PlayerPrefs::Open(expected);
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_sound_switch", 1), 0);
    PlayerPrefs::Close();
}

TEST(PlayerPrefsMemoryOnly, WorksInMemoryAndLogsWhenNoFileCanBeCreated) {
    trezmo_test::TempDir dir;
    // A plain file cannot hold entries, so the path below it cannot be created, whatever the
    // permissions. The temporary stream closes at the end of the statement, before Open runs.
    std::ofstream(dir.File("plain-file")) << "a file where a folder should be";
    const std::string file = dir.File("plain-file/prefs.sqlite");
    engine::Log::ClearCaptured();
    PlayerPrefs::Open(file);
    // An empty path is how the store tells that it has no file.
    EXPECT_EQ(PlayerPrefs::path(), "");
    EXPECT_TRUE(engine::Log::Contains(file, engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("memory only", engine::LogLevel::Error));
    PlayerPrefs::SetInt("prefs_current_level", 4);
    PlayerPrefs::SetString("s", "kept");
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_level"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "kept");
    PlayerPrefs::Close();
}

} // namespace
