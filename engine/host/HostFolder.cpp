// HostFolder: creating, locking and removing host folders, and finding the stale ones of killed runs.
#include "engine/host/HostFolder.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Folders of builds before the lock file have no way to say they are in use; a day is far past any run.
constexpr auto kUnlockedAge = std::chrono::hours(24);

/// True when nobody holds the folder's lock; `fd` then holds it until closed.
bool LockIsFree(const fs::path& lock, int& fd) {
    fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(fd);
    fd = -1;
    return false;
}

} // namespace

int HostFolder::RemoveStale(const std::string& parent) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0 || !entry.is_directory(ec) || entry.is_symlink(ec)) continue;
        const fs::path lock = entry.path() / kLockName;
        int fd = -1;
        bool stale = LockIsFree(lock, fd);
        if (!stale && !fs::exists(lock, ec)) {
            const auto age = fs::file_time_type::clock::now() - fs::last_write_time(entry.path(), ec);
            stale = !ec && age > kUnlockedAge;
        }
        if (!stale) continue;
        if (fs::remove_all(entry.path(), ec) != static_cast<std::uintmax_t>(-1) && !ec) ++removed;
        if (fd >= 0) ::close(fd);
    }
    return removed;
}

HostFolder::HostFolder() {
    std::error_code ec;
    const fs::path parent = fs::temp_directory_path(ec);
    if (ec) {
        Log::Errorf("TestHost: no temporary folder ({})", ec.message());
        return;
    }
    const int stale = RemoveStale(parent.string());
    if (stale > 0) Log::Infof("TestHost: removed {} folder(s) left by killed runs from {}", stale, parent.string());

    std::string pattern = (parent / (std::string(kPrefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        Log::Errorf("TestHost: cannot create a temporary folder under {}", pattern);
        return;
    }
    m_path = pattern;
    // Locked under another name first and then renamed, so no other host ever sees the lock file free.
    const fs::path staging = fs::path(m_path) / ".lock-new";
    m_lock = ::open(staging.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0 || ::rename(staging.c_str(), (fs::path(m_path) / kLockName).c_str()) != 0)
        Log::Warningf("TestHost: cannot lock {}; it may be taken for a stale folder", m_path);
}

HostFolder::~HostFolder() {
    std::error_code ec;
    if (!m_path.empty()) fs::remove_all(m_path, ec);
    if (m_lock >= 0) ::close(m_lock);
}

} // namespace engine
