// Makes a test folder read-only for the process, even for root (through the immutable flag), and back.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace trezmo_test {

/// While alive, nothing can be created, renamed or removed in the folder. `locked()` is false when the
/// machine offers no way to do that (root on a file system without the immutable flag).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path dir) : m_Dir(std::move(dir)) {
        std::filesystem::permissions(m_Dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::replace, m_Ec);
        if (!Writable()) return;
        m_Immutable = SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (m_Immutable) SetImmutable(false);
        std::filesystem::permissions(m_Dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     m_Ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// True when the folder really refuses new files.
    bool locked() const { return !Writable(); }

private:
    bool Writable() const {
        const std::string probe = (m_Dir / ".probe").string();
        const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }
    bool SetImmutable(bool on) {
        const int fd = ::open(m_Dir.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::filesystem::path m_Dir;
    std::error_code m_Ec;
    bool m_Immutable = false;
};

} // namespace trezmo_test
