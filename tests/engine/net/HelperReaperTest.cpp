// HelperReaper: a closed helper's exit is collected later, without the caller waiting for it.
#include "engine/net/detail/HelperReaper.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(HelperReaperTest, CollectsAHelperOnceItHasLeft) {
    int leave[2], gone[2];
    ASSERT_EQ(pipe(leave), 0);
    ASSERT_EQ(pipe(gone), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stands in for a helper: it leaves when its input ends, as trezmo-webview does.
        close(leave[1]);
        close(gone[0]);
        char c;
        while (read(leave[0], &c, 1) > 0) {}
        _exit(0);
    }
    close(leave[0]);
    close(gone[1]);
    const int before = engine::HelperReaper::pending();
    engine::HelperReaper::Adopt(child);
    EXPECT_EQ(engine::HelperReaper::pending(), before + 1) << "still running: kept, and Adopt did not wait";
    close(leave[1]); // its input ends
    pollfd p{gone[0], POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 10000), 1) << "the stand-in did not leave";
    close(gone[0]);
    // Waits for the exit without collecting it, so Reap has it to collect.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    engine::HelperReaper::Reap();
    EXPECT_EQ(engine::HelperReaper::pending(), before);
}

} // namespace
