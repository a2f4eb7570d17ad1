// The engine log over spdlog, with a bounded capture buffer.
#include "engine/base/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace engine {
namespace {

// Sends each line to a bounded buffer in memory and then, if the console is on, to standard error
// through spdlog. Info, Warning and Error all go through Write; the reading methods look only at
// the buffer, so they see lines the console never showed. The state is shared by the whole process
// and built on first use.
constexpr size_t kMaxCaptured = 10000;

// The mutex guards captured and consoleOn; console is set in the constructor and not replaced
// afterwards.
struct LogState {
    std::mutex mutex;
    std::deque<LogLine> captured;
    std::shared_ptr<spdlog::logger> console;
    bool consoleOn = true;

    LogState() {
        console = std::make_shared<spdlog::logger>("trezmo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState s;
    return s;
}

void Write(LogLevel level, const std::string& text) {
    LogState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.captured.push_back({level, text});
        if (s.captured.size() > kMaxCaptured) s.captured.pop_front();
        // The lock ends with this block, before the slower printing, which relies on the sink's
        // own lock. Lines from two threads may therefore print in another order than they were
        // captured.
        if (!s.consoleOn) return;
    }
    switch (level) {
    case LogLevel::Info: s.console->info(text); break;
    case LogLevel::Warning: s.console->warn(text); break;
    case LogLevel::Error: s.console->error(text); break;
    }
}

} // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

std::vector<LogLine> Log::Captured() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // The copy is made while the lock is still held, so the caller can read it while other threads
    // log.
    return {State().captured.begin(), State().captured.end()};
}

void Log::ClearCaptured() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().captured.clear();
}

bool Log::Contains(const std::string& text, LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    // Nothing in this loop may log: Write takes the same mutex, which is not recursive, and would
    // deadlock.
    for (const LogLine& l : State().captured)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Contains(const std::string& text) {
    std::lock_guard<std::mutex> lock(State().mutex);
    for (const LogLine& l : State().captured)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::SetConsole(bool on) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().consoleOn = on;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumeration.
    return "info";
}

} // namespace engine
