// SourceText: blanking comments, literals and preprocessor lines.
#include "tools/fieldcheck/SourceText.h"

#include <algorithm>
#include <cctype>

namespace fieldcheck {
namespace {

// Turns raw C++ source into text of the same length that can be scanned for braces and words, and
// maps offsets in it to lines. The constructor runs Clean once and then indexes the line starts;
// LineOf and MatchBrace work only on those results. Characters are overwritten and never inserted
// or removed, and line breaks stay, which keeps every offset valid for the original file.
void Blank(std::string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        if (s[i] != '\n') s[i] = ' ';
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Clean(const std::string& raw) {
    std::string s = raw;
    std::size_t i = 0;
    // True while only white space has been seen on the line, so an indented '#' still starts a
    // directive.
    bool lineStart = true;
    while (i < s.size()) {
        const char c = s[i];
        if (lineStart && c == '#') {
            // A directive runs to the end of the line, and on over lines ending in a backslash.
            std::size_t end = i;
            while (end < s.size() && s[end] != '\n') {
                // Steps onto the escaped line break so that the increment below passes it and the
                // directive continues.
                if (s[end] == '\\' && end + 1 < s.size() && s[end + 1] == '\n') ++end;
                ++end;
            }
            Blank(s, i, end);
            i = end;
            continue;
        }
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r') lineStart = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            std::size_t end = s.find('\n', i);
            if (end == std::string::npos) end = s.size();
            Blank(s, i, end);
            i = end;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            std::size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            Blank(s, i, end);
            i = end;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !IsIdentChar(s[i - 1]))) {
            const std::size_t paren = s.find('(', i + 2);
            if (paren == std::string::npos) break;
            // Builds the exact terminator: R"x(a)x" ends at )x", so a plain )" inside the literal
            // does not end it.
            const std::string close = ")" + s.substr(i + 2, paren - i - 2) + "\"";
            std::size_t end = s.find(close, paren);
            end = end == std::string::npos ? s.size() : end + close.size();
            Blank(s, i + 1, end);
            i = end;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            // A quote after a digit is a digit separator (1'000), not a character literal.
            std::size_t end = i + 1;
            while (end < s.size() && s[end] != c && s[end] != '\n') end += (s[end] == '\\') ? 2 : 1;
            // An escape advances by two and can step past the end of the text.
            end = std::min(end, s.size());
            Blank(s, i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return s;
}

} // namespace

SourceText::SourceText(std::string path, const std::string& raw) : m_Path(std::move(path)), m_Text(Clean(raw)) {
    m_LineStarts.push_back(0);
    for (std::size_t i = 0; i < m_Text.size(); ++i)
        if (m_Text[i] == '\n') m_LineStarts.push_back(i + 1);
}

int SourceText::LineOf(std::size_t offset) const {
    auto it = std::upper_bound(m_LineStarts.begin(), m_LineStarts.end(), offset);
    return static_cast<int>(it - m_LineStarts.begin());
}

// `open` must be the offset of a '{', so that the depth becomes 1 before any '}' is counted.
std::size_t SourceText::MatchBrace(std::size_t open) const {
    int depth = 0;
    for (std::size_t i = open; i < m_Text.size(); ++i) {
        if (m_Text[i] == '{') ++depth;
        else if (m_Text[i] == '}' && --depth == 0) return i;
    }
    return std::string::npos;
}

} // namespace fieldcheck
