// Host folders: made and locked per host, removed with it, and those of killed runs removed by the next host.
#include "engine/host/HostFolder.h"
#include "engine/host/TestHost.h"
#include "tests/engine/prefs/ScopedEnv.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path MakeHostFolder(const fs::path& parent, const std::string& suffix, bool withLock) {
    const fs::path dir = parent / (std::string(engine::HostFolder::kPrefix) + suffix);
    fs::create_directory(dir);
    std::ofstream(dir / "prefs.sqlite") << "left behind";
    if (withLock) std::ofstream(dir / engine::HostFolder::kLockName);
    return dir;
}

// A killed run leaves its folder with a lock nobody holds; a live one holds its lock; a folder of an older
// build has no lock file and counts as stale only once it is old.
TEST(HostFolder, RemovesFoldersOfEndedRunsAndKeepsLiveOnes) {
    trezmo_test::TempDir parent;
    const fs::path killed = MakeHostFolder(parent.path(), "killed", true);
    const fs::path live = MakeHostFolder(parent.path(), "live", true);
    const fs::path oldBuild = MakeHostFolder(parent.path(), "oldbuild", false);
    const fs::path recent = MakeHostFolder(parent.path(), "recent", false);
    const fs::path other = parent.path() / "someone-else";
    fs::create_directory(other);
    fs::last_write_time(oldBuild, fs::file_time_type::clock::now() - std::chrono::hours(48));
    const int held = ::open((live / engine::HostFolder::kLockName).c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(engine::HostFolder::RemoveStale(parent.path().string()), 2);
    ::close(held);

    EXPECT_FALSE(fs::exists(killed));
    EXPECT_FALSE(fs::exists(oldBuild));
    EXPECT_TRUE(fs::exists(live / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(recent / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(other));
}

// What a killed headless run left behind is gone once the next host starts; the host's own folder lives
// exactly as long as the host.
TEST(HostFolder, TheNextHostRemovesWhatAKilledRunLeftAndItsOwnFolderGoesWithIt) {
    trezmo_test::TempDir temp;
    trezmo_test::ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const fs::path killed = MakeHostFolder(temp.path(), "killed", true);
    fs::path own;
    {
        engine::TestHost host;
        own = fs::path(host.prefsPath()).parent_path();
        EXPECT_FALSE(fs::exists(killed));
        ASSERT_EQ(own.parent_path(), temp.path());
        EXPECT_TRUE(fs::exists(own / engine::HostFolder::kLockName));
        EXPECT_EQ(engine::HostFolder::RemoveStale(temp.path().string()), 0) << "a live host's folder is not stale";
    }
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

} // namespace
