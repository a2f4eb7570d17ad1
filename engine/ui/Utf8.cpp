// Utf8: walking code points.
#include "engine/ui/Utf8.h"

namespace engine {

// Steps through UTF-8 by taking a character's length from its lead byte and checking the
// continuation bytes after it; a malformed or cut off sequence advances by one byte. The other
// functions repeat this step from the start of the text, so their cost grows with the distance
// walked.
std::size_t Utf8::CharLength(const std::string& text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (pos + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    return n;
}

int Utf8::Length(const std::string& text) {
    int count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) ++count;
    return count;
}

std::size_t Utf8::ByteOffset(const std::string& text, int index) {
    std::size_t pos = 0;
    // A negative index runs no step and gives offset 0.
    for (int i = 0; i < index && pos < text.size(); ++i) pos += CharLength(text, pos);
    return pos;
}

std::string Utf8::Prefix(const std::string& text, int count) { return text.substr(0, ByteOffset(text, count)); }

std::string Utf8::Erase(const std::string& text, int index, int count) {
    const std::size_t from = ByteOffset(text, index);
    std::size_t to = from;
    // Erasing 1 character at index 1 of "aéb" gives from 1 and to 3, leaving "ab". A count past
    // the end removes the rest.
    for (int i = 0; i < count && to < text.size(); ++i) to += CharLength(text, to);
    return text.substr(0, from) + text.substr(to);
}

} // namespace engine
