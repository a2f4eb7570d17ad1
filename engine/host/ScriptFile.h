// ScriptFile: reading a scenario script from disk with limits, so no path can hang or pass unread.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// Reads whole script files. A script is a few kilobytes of short lines; anything far larger (a device
/// such as /dev/zero, a stray binary) is refused rather than read without end.
class ScriptFile {
public:
    /// Longest line a script may hold, in bytes (without its end of line).
    static constexpr size_t kMaxLineBytes = 4096;
    /// Largest script, in bytes.
    static constexpr size_t kMaxBytes = 4u << 20;

    /// Reads the file at `path` into `text`. False with `error` ("it is a folder", "read failed: ...",
    /// "line 3 is longer than 4096 bytes", ...) when it is not a readable script.
    static bool Read(const std::string& path, std::string& text, std::string& error);
    /// Checks the line lengths of a script already in memory; false with `error` naming the first long line.
    static bool LinesWithinLimit(const std::string& text, std::string& error);
};

} // namespace engine
