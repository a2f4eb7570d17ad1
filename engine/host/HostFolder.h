// HostFolder: the headless host's temporary folder, locked while in use so folders of killed runs are found.
#pragma once

#include <string>

namespace engine {

/// A fresh `trezmo-host-XXXXXX` folder under the system's temporary folder, removed on destruction. It holds
/// a lock file locked for the folder's whole life; the lock dies with the process, so a run killed before
/// it could clean up leaves a folder that the next host recognises as stale and removes at start.
class HostFolder {
public:
    /// Removes stale host folders, then creates and locks a new one; `path()` is empty (with a log line)
    /// when no folder can be made.
    HostFolder();
    /// Removes the folder and everything in it.
    ~HostFolder();
    HostFolder(const HostFolder&) = delete;
    HostFolder& operator=(const HostFolder&) = delete;

    /// The folder, or "" when none could be made.
    const std::string& path() const { return m_path; }

    /// Removes every host folder in `parent` whose lock is free (its run has ended without removing it),
    /// and folders of older builds, which have no lock file, once they are a day old. Returns how many.
    static int RemoveStale(const std::string& parent);

    /// Name of the lock file inside a host folder.
    static constexpr const char* kLockName = ".lock";
    /// Prefix of every host folder's name.
    static constexpr const char* kPrefix = "trezmo-host-";

private:
    std::string m_path;
    int m_lock = -1;
};

} // namespace engine
