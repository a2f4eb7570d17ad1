// Logger: the text of each form, written on the engine log.
#include "core/Logger.h"

#include "engine/base/Log.h"

#include <fmt/chrono.h>

#include <ctime>

// Turns values into one line of text and hands it to the engine log, as information through d and
// as an error through e. The list, titled and date overloads first build their line with the
// matching Format function, which returns the text without logging it.
void Logger::d(const std::string& message) { engine::Log::Info(message); }

void Logger::d(const Objects& data) { engine::Log::Info(FormatObjects(data)); }

void Logger::d(std::chrono::system_clock::time_point date) { engine::Log::Info(FormatDate(date)); }

void Logger::d(const std::string& title, std::span<const int> values) {
    engine::Log::Info(FormatValues(title, values));
}

void Logger::e(const std::string& message) { engine::Log::Error(message); }

void Logger::e(const Objects& data) { engine::Log::Error(FormatObjects(data)); }

std::string Logger::FormatObjects(const Objects& data) {
    std::string text;
    for (const LogObject& o : data) {
        text += o.text();
        text += ' ';
    }
    return text;
}

std::string Logger::FormatValues(const std::string& title, std::span<const int> values) {
    // With no values only the title part remains: "Ids" gives "Ids: ".
    return fmt::format("{}: {}", title, fmt::join(values, " - "));
}

std::string Logger::FormatDate(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(date);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(t));
}
