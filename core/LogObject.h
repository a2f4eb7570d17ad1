// LogObject: one printable value of a list written by Logger, kept as its text.
#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <utility>

/// A value of any printable type, as the text it prints as (fmt's "{}" form; a null C string prints nothing).
class LogObject {
public:
    LogObject(const char* text) : m_Text(text ? text : "") {}
    LogObject(std::string text) : m_Text(std::move(text)) {}
    /// Any value fmt can print.
    template <class V>
        requires(!std::is_convertible_v<const V&, std::string> && fmt::is_formattable<V>::value)
    LogObject(const V& value) : m_Text(fmt::format("{}", value)) {}

    /// The value's text.
    const std::string& text() const { return m_Text; }

private:
    std::string m_Text;
};
