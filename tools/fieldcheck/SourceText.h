// SourceText: a C++ file with comments, literals and preprocessor lines blanked out, for simple scanning.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fieldcheck {

/// The text of one source file in which comments, the insides of string and character literals and
/// preprocessor lines are replaced by spaces (line breaks kept), so braces and keywords can be counted.
class SourceText {
public:
    SourceText(std::string path, const std::string& raw);

    /// The file's path as given (relative to the scanned root).
    const std::string& path() const { return m_Path; }
    /// The cleaned text; offsets and lines match the original.
    const std::string& text() const { return m_Text; }
    /// Line number (from 1) of an offset.
    int LineOf(std::size_t offset) const;
    /// Offset of the brace that closes the one at `open`, or npos when it is never closed.
    std::size_t MatchBrace(std::size_t open) const;

private:
    std::string m_Path;
    std::string m_Text;
    std::vector<std::size_t> m_LineStarts;
};

} // namespace fieldcheck
