// ScriptFile: bounded reading of a script through plain POSIX reads, so read errors are seen as errors.
#include "engine/host/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

/// Counts lines and the length of the one being read, chunk by chunk.
struct LineCheck {
    // Both counters last between calls to Feed, so a line split over two chunks is measured as
    // one. Lines count from 1.
    size_t line = 1;
    size_t length = 0;

    bool Feed(const char* data, size_t size, std::string& error) {
        for (size_t i = 0; i < size; ++i) {
            if (data[i] == '\n') {
                ++line;
                // The newline itself is not counted: 4096 bytes and a newline pass, while a 4097th
                // byte before it fails.
                length = 0;
            } else if (++length > ScriptFile::kMaxLineBytes) {
                error = "line " + std::to_string(line) + " is longer than " + std::to_string(ScriptFile::kMaxLineBytes) +
                        " bytes";
                return false;
            }
        }
        return true;
    }
};

} // namespace

bool ScriptFile::LinesWithinLimit(const std::string& text, std::string& error) {
    LineCheck check;
    return check.Feed(text.data(), text.size(), error);
}

// Checks each chunk before keeping it, so an endless or binary input is refused early and not
// after it has been read in full.
bool ScriptFile::Read(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("open failed: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Opening a folder for reading succeeds on POSIX systems, so it is caught here with a clearer
    // message than the failing read would give.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = "it is a folder";
        return false;
    }
    LineCheck check;
    char buf[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data arrived; that is no error, so it is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("read failed: ") + std::strerror(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        if (!check.Feed(buf, static_cast<size_t>(n), error)) {
            ok = false;
            break;
        }
        // Tested before the append, so text never grows past kMaxBytes.
        if (text.size() + static_cast<size_t>(n) > kMaxBytes) {
            error = "it is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
            ok = false;
            break;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // A caller never sees the first part of a script whose reading failed.
    if (!ok) text.clear();
    return ok;
}

} // namespace engine
