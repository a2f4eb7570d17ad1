// ScenarioLine: splitting script lines and reading numbers.
#include "engine/host/ScenarioLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {
// Splitting and trimming share this test, so both agree on where a word ends.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string Trim(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}
} // namespace

// Fills two parallel lists: each word, and the offset just past it, which Rest cuts from. "type
// Name  a b" gives the ends 4, 9, 12 and 14.
ScenarioLine::ScenarioLine(std::string text) : m_text(std::move(text)) {
    size_t i = 0;
    while (i < m_text.size()) {
        while (i < m_text.size() && IsBlank(m_text[i])) ++i;
        // Trailing blanks end here, so no empty word is stored.
        if (i >= m_text.size()) break;
        const size_t start = i;
        while (i < m_text.size() && !IsBlank(m_text[i])) ++i;
        m_words.push_back(m_text.substr(start, i - start));
        m_ends.push_back(i);
    }
}

// Stored words have at least one character, so `[0][0]` exists. A '#' further along the line is
// ordinary text.
bool ScenarioLine::IsBlankOrComment() const { return m_words.empty() || m_words[0][0] == '#'; }

const std::string& ScenarioLine::word(size_t index) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return index < m_words.size() ? m_words[index] : none;
}

// Cuts from the original text rather than joining words, so inner spacing survives: Rest(2) of
// "say to a  b" is "a  b".
std::string ScenarioLine::Rest(size_t count) const {
    if (count == 0) return text();
    if (count > m_ends.size()) return "";
    return Trim(m_text.substr(m_ends[count - 1]));
}

std::string ScenarioLine::text() const { return Trim(m_text); }

std::optional<int> ScenarioLine::Int(const std::string& word) {
    int v = 0;
    auto res = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be consumed, so "12x" and "3.5" are refused, as are values outside the
    // int range.
    if (word.empty() || res.ec != std::errc() || res.ptr != word.data() + word.size()) return std::nullopt;
    return v;
}

std::optional<double> ScenarioLine::Number(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // Refuses trailing characters, and also "nan", "inf" and overflows such as "1e999", so callers
    // get only finite numbers.
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace engine
