// ScenarioLine: one line of a scenario script split into words, with strict number reading.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A script line: the words separated by blanks, and the raw text after any number of words (for names and
/// values that may hold blanks). Number readers accept the whole word or nothing.
class ScenarioLine {
public:
    /// Splits the line (without its end of line).
    explicit ScenarioLine(std::string text);

    /// True for a blank line or a comment (first non-blank character '#').
    bool IsBlankOrComment() const;
    /// The words.
    const std::vector<std::string>& words() const { return m_words; }
    /// Number of words.
    size_t size() const { return m_words.size(); }
    /// The word at the index ("" past the end).
    const std::string& word(size_t index) const;
    /// The text after the first `count` words, without surrounding blanks.
    std::string Rest(size_t count) const;
    /// The line as written, without surrounding blanks.
    std::string text() const;

    /// A whole word as an int.
    static std::optional<int> Int(const std::string& word);
    /// A whole word as a finite number.
    static std::optional<double> Number(const std::string& word);

private:
    std::string m_text;
    std::vector<std::string> m_words;
    std::vector<size_t> m_ends; // end offset of each word in m_text
};

} // namespace engine
