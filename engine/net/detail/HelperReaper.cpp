// HelperReaper: waitpid without blocking, and SIGTERM for helpers that overstay.
#include "engine/net/detail/HelperReaper.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <vector>

namespace engine {
namespace {

// Holds the pids of closing helpers until their exit is collected, so none is left a zombie. Adopt
// adds one and sweeps at once; later calls of Reap sweep again without blocking. A helper past its
// grace time gets a single SIGTERM and stays listed until waitpid finds it gone.
struct Closing {
    pid_t pid;
    std::chrono::steady_clock::time_point since;
    bool killed = false;
};

std::vector<Closing>& List() {
    static std::vector<Closing> list;
    return list;
}

} // namespace

void HelperReaper::Adopt(pid_t pid) {
    // Zero or a negative pid would make waitpid and kill address process groups.
    if (pid > 0) List().push_back({pid, std::chrono::steady_clock::now()});
    Reap();
}

void HelperReaper::Reap() {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(List(), [&](Closing& c) {
        int status = 0;
        const pid_t r = waitpid(c.pid, &status, WNOHANG);
        if (r == c.pid || r < 0) return true; // gone (or not ours any more)
        if (!c.killed && std::chrono::duration<double>(now - c.since).count() > kGraceSeconds) {
            kill(c.pid, SIGTERM);
            c.killed = true;
        }
        return false;
    });
}

int HelperReaper::pending() { return static_cast<int>(List().size()); }

} // namespace engine
