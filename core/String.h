// String: a text field, emptied when its component is destroyed.
#pragma once

#include "core/ReleasableField.h"

#include <fmt/format.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace Kelvo {

/// A std::string kept as a component field; the owning component's destruction empties it.
class String final : public ReleasableField {
public:
    String() = default;
    String(const char* text) : m_Text(text ? text : "") {}
    String(std::string text) : m_Text(std::move(text)) {}
    String(const String& other) : ReleasableField(other), m_Text(other.m_Text) {}
    String& operator=(const String& other) {
        m_Text = other.m_Text;
        return *this;
    }
    String& operator=(std::string text) {
        m_Text = std::move(text);
        return *this;
    }
    String& operator=(const char* text) {
        m_Text = text ? text : "";
        return *this;
    }

    /// The text.
    const std::string& str() const { return m_Text; }
    operator const std::string&() const { return m_Text; }
    /// The text as a C string.
    const char* c_str() const { return m_Text.c_str(); }
    /// True when the text is empty.
    bool empty() const { return m_Text.empty(); }
    /// Length in bytes.
    std::size_t size() const { return m_Text.size(); }
    /// Appends text.
    String& operator+=(std::string_view more) {
        m_Text += more;
        return *this;
    }

    friend bool operator==(const String& a, const String& b) { return a.m_Text == b.m_Text; }
    friend bool operator==(const String& a, const std::string& b) { return a.m_Text == b; }
    friend bool operator==(const String& a, const char* b) { return a.m_Text == (b ? b : ""); }
    friend std::string operator+(const String& a, std::string_view b) { return a.m_Text + std::string(b); }
    friend std::string operator+(std::string_view a, const String& b) { return std::string(a) + b.m_Text; }
    friend std::ostream& operator<<(std::ostream& os, const String& s) { return os << s.m_Text; }

    /// Empties the text.
    void Release() override { m_Text.clear(); }

private:
    std::string m_Text;
};

} // namespace Kelvo

/// Formats a String field as its text.
template <>
struct fmt::formatter<Kelvo::String> : fmt::formatter<std::string_view> {
    template <class Ctx>
    auto format(const Kelvo::String& s, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(std::string_view(s.str()), ctx);
    }
};
