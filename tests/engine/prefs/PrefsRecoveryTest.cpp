// A store file that cannot be read is moved aside untouched, logged by name, and replaced by a fresh store.
#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

// Gives PlayerPrefs::Open a path holding something it cannot use as a store, then checks that the
// old content survives under a "prefs.sqlite.corrupt-" name while an empty store takes over the
// path. Each BadFile pairs a function that makes the bad content with a phrase the log must hold,
// and one parameterised test runs them all. The bytes are read before Open, because afterwards the
// same path belongs to the new store. PlayerPrefs works through static calls on one open store, so
// each test closes it before its folder is removed.
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, or with `at` overwrites bytes in place.
void WriteBytes(const std::string& file, const std::string& bytes, std::streamoff at = -1) {
    // The default of -1 selects replacement, so 0 is a real offset and overwrites from the first
    // byte.
    if (at < 0) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    // Opening for both reading and writing keeps the existing bytes; an output stream alone would
    // truncate the file. It also means the file must already exist.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out << bytes;
}

std::string RandomBytes(size_t n) {
    // A fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 rng(7);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xff);
    return s;
}

// A valid SQLite database that is not a preference store.
void SqliteWith(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    // Closing here leaves no connection of the helper's on the file when the store opens it.
    sqlite3_close(db);
}

// A real store whose table page is then overwritten.
void DamagedStore(const std::string& file) {
    PlayerPrefs::Open(file);
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    PlayerPrefs::Close();
    // The first 4096 bytes, SQLite's header among them, stay intact. The file still looks like a
    // database and fails as "malformed", unlike one that is random from its first byte.
    WriteBytes(file, RandomBytes(4096), 4096);
}

std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 matches only at the start of the name. Side files moved along with
        // a store are left out, so one store set aside counts once.
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(e.path());
    }
    return found;
}

struct BadFile {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;  // a phrase the logged reason holds
};

// GoogleTest finds this by argument type, so it must stay in BadFile's namespace. Failures then
// print the case name instead of raw bytes.
void PrintTo(const BadFile& file, std::ostream* os) { *os << file.name; }

class PrefsRecoveryTest : public ::testing::TestWithParam<BadFile> {
protected:
    // Runs before the members are destroyed, even after a failed ASSERT, so the store is closed by
    // the time m_Dir deletes the folder.
    void TearDown() override { PlayerPrefs::Close(); }
    trezmo_test::TempDir m_Dir;
    // Built from m_Dir, so it must stay declared after it.
    std::string m_File = m_Dir.File("prefs.sqlite");
};

TEST_P(PrefsRecoveryTest, MovesTheFileAsideLogsItAndStartsEmpty) {
    GetParam().make(m_File);
    const bool isFolder = fs::is_directory(m_File);
    const std::string original = isFolder ? "" : ReadBytes(m_File);
    engine::Log::ClearCaptured();

    PlayerPrefs::Open(m_File);

    EXPECT_EQ(PlayerPrefs::path(), m_File);
    EXPECT_TRUE(PlayerPrefs::AllEntries().empty());
    const auto aside = AsideFiles(m_Dir.path());
    // Has to be an ASSERT, since aside[0] is read below.
    ASSERT_EQ(aside.size(), 1u);
    if (isFolder)
        EXPECT_TRUE(fs::is_directory(aside[0]));
    else
        EXPECT_EQ(ReadBytes(aside[0].string()), original);
    // One single line must carry the level, both paths and the reason; pieces spread over several
    // lines do not count.
    bool logged = false;
    for (const auto& line : engine::Log::Captured())
        logged |= line.level == engine::LogLevel::Error && line.text.find(m_File) != std::string::npos &&
                  line.text.find(aside[0].string()) != std::string::npos &&
                  line.text.find(GetParam().reason) != std::string::npos;
    EXPECT_TRUE(logged) << "no error line names " << m_File << ", " << aside[0] << " and the reason";

    // Writing, closing and reopening shows that the replacement is a working store on disk. The
    // last count shows that reopening it sets nothing more aside.
    PlayerPrefs::SetInt("prefs_current_level", 3);
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_File);
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_level"), 3);
    EXPECT_EQ(AsideFiles(m_Dir.path()).size(), 1u);
}

// The cases fail at different depths: content that is no database, valid databases with the wrong
// table or the wrong columns, a damaged page behind a good header, and a folder with something
// inside it.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, PrefsRecoveryTest,
    ::testing::Values(
        BadFile{"RandomBytes", [](const std::string& f) { WriteBytes(f, RandomBytes(8192)); }, "not a database"},
        BadFile{"TextFile", [](const std::string& f) { WriteBytes(f, "prefs_current_coins=12\n"); }, "not a database"},
        BadFile{"OtherTable",
                [](const std::string& f) { SqliteWith(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); },
                "unexpected table \"scores\""},
        BadFile{"PrefsTableOfOtherColumns",
                [](const std::string& f) { SqliteWith(f, "CREATE TABLE prefs (key TEXT, value TEXT)"); },
                "columns (key,value)"},
        BadFile{"DamagedPages", DamagedStore, "malformed"},
        BadFile{"Folder", [](const std::string& f) { fs::create_directories(fs::path(f) / "inside"); },
                "unable to open"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(PrefsRecovery, AnEarlierCopyAsideIsNeverOverwritten) {
    trezmo_test::TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    WriteBytes(file, "first broken file");
    PlayerPrefs::Open(file);
    PlayerPrefs::Close();
    // Overwrites the fresh store the first Open left here, so the second Open meets a new broken
    // file at the same path.
    WriteBytes(file, std::string(4096, 'x'));
    PlayerPrefs::Open(file);
    PlayerPrefs::Close();

    std::vector<std::string> contents;
    for (const auto& p : AsideFiles(dir.path())) contents.push_back(ReadBytes(p.string()));
    // Directory order is unspecified; sorting puts the text starting with 'f' before the run of
    // 'x'.
    std::sort(contents.begin(), contents.end());
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0], "first broken file");
    EXPECT_EQ(contents[1], std::string(4096, 'x'));
}

} // namespace
