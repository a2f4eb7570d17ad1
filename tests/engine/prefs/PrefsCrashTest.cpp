// A write survives the process being killed the moment the call returns.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

using engine::PlayerPrefs;

namespace {

constexpr const char* kWriterFile = "TREZMO_PREFS_WRITER_FILE";

// Run only as the child of the test below, which names the file in the environment. The last write is
// an overwrite, so an older value surviving would not pass for the new one.
TEST(PrefsCrash, DISABLED_Writer) {
    const char* file = std::getenv(kWriterFile);
    if (!file) GTEST_SKIP() << "runs only as the child of WriteSurvivesAKillRightAfterItReturns";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("prefs_bought_player_ids", "0,3");
    PlayerPrefs::SetInt("prefs_current_coins", 10);
    PlayerPrefs::SetInt("prefs_current_coins", 1234);
    kill(getpid(), SIGKILL);
}

TEST(PrefsCrash, WriteSurvivesAKillRightAfterItReturns) {
    trezmo_test::TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv(kWriterFile, file.c_str(), 1);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        execl("/proc/self/exe", "engine_tests", "--gtest_also_run_disabled_tests",
              "--gtest_filter=PrefsCrash.DISABLED_Writer", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited with status " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("prefs_current_coins", -1), 1234);
    EXPECT_EQ(PlayerPrefs::GetString("prefs_bought_player_ids"), "0,3");
    PlayerPrefs::Close();
}

} // namespace
