// The engine log: information, warning and error lines over spdlog, with a capture for tests.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace engine {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// The engine log. Every line also goes to the capture buffer, so tests and the scenario runner can read it.
class Log {
public:
    /// Writes an information line.
    static void Info(const std::string& text);
    /// Writes a warning line.
    static void Warning(const std::string& text);
    /// Writes an error line.
    static void Error(const std::string& text);

    /// Formats with fmt and writes an information line.
    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
    /// Formats with fmt and writes a warning line.
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
    /// Formats with fmt and writes an error line.
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

    /// Lines written since the last ClearCaptured (bounded; the oldest are dropped past 10,000).
    static std::vector<LogLine> Captured();
    /// Forgets the captured lines.
    static void ClearCaptured();
    /// True when a captured line of that level contains the text.
    static bool Contains(const std::string& text, LogLevel level);
    /// True when any captured line contains the text.
    static bool Contains(const std::string& text);
    /// Turns printing to standard error on or off (the capture always runs).
    static void SetConsole(bool on);

    /// Name of a level as printed ("info", "warning", "error").
    static const char* LevelName(LogLevel level);
};

} // namespace engine
