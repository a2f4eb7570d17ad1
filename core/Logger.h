// Logger: the game's logging facade over the engine log, with its list formats.
#pragma once

#include "core/LogObject.h"

#include <chrono>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

/// Static logging operations: `d` writes information lines, `e` error lines, on the engine log.
class Logger {
public:
    /// A list of values of any printable types, for the list forms.
    using Objects = std::vector<LogObject>;

    /// Writes the message unchanged.
    static void d(const std::string& message);
    /// Writes each item's text followed by one space ("a 1 ").
    static void d(const Objects& data);
    /// Writes each element's text followed by one space, for any list of printable values.
    template <std::ranges::input_range R>
        requires(!std::is_convertible_v<const R&, std::string>)
    static void d(const R& data) {
        d(ToObjects(data));
    }
    /// Writes the date in local time as "YYYY-MM-DD HH:MM:SS".
    static void d(std::chrono::system_clock::time_point date);
    /// Writes the title, ": ", then the values separated by " - " ("Ids: 3 - 5 - 8"); takes lists and arrays of
    /// ints alike (std::vector, Kelvo::List, std::array, Kelvo::Array, built-in arrays, a braced list).
    static void d(const std::string& title, std::span<const int> values);
    /// Same form, for values written in place: Logger::d("Ids", {3, 5, 8}).
    static void d(const std::string& title, std::initializer_list<int> values) {
        d(title, std::span<const int>(values.begin(), values.size()));
    }
    /// Writes the message unchanged, as an error.
    static void e(const std::string& message);
    /// Writes each item's text followed by one space, as an error.
    static void e(const Objects& data);
    /// Same, for any list of printable values.
    template <std::ranges::input_range R>
        requires(!std::is_convertible_v<const R&, std::string>)
    static void e(const R& data) {
        e(ToObjects(data));
    }

    /// The text of the list form: each item's text followed by one space.
    static std::string FormatObjects(const Objects& data);
    /// The text of the titled form: title, ": ", values joined by " - ".
    static std::string FormatValues(const std::string& title, std::span<const int> values);
    /// The text of the date form.
    static std::string FormatDate(std::chrono::system_clock::time_point date);

private:
    template <class R>
    static Objects ToObjects(const R& data) {
        Objects out;
        for (const auto& v : data) out.emplace_back(v);
        return out;
    }
};
