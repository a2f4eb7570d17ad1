// Utf8: counting and cutting UTF-8 text by characters (code points), for text input and carets.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// Code point helpers. Bytes that do not start a valid sequence count as one character each, so bad input
/// never loops or cuts into the middle of a character.
class Utf8 {
public:
    /// Number of characters.
    static int Length(const std::string& text);
    /// Byte offset of the character at `index` (the text's size for an index at or past the end).
    static std::size_t ByteOffset(const std::string& text, int index);
    /// The first `count` characters.
    static std::string Prefix(const std::string& text, int count);
    /// The text with `count` characters removed from character `index` on.
    static std::string Erase(const std::string& text, int index, int count);
    /// Byte length of the character starting at `pos` (1 for a stray byte).
    static std::size_t CharLength(const std::string& text, std::size_t pos);
};

} // namespace engine
