// TextLine: one line of a laid out text.
#pragma once

#include <string>

namespace engine {

/// One laid out line: its characters, where they start in the whole text, and its width in pixels.
struct TextLine {
    std::string text;   ///< its characters (no line break)
    int firstChar = 0;  ///< index of its first character in the whole text
    int charCount = 0;  ///< number of characters, the break it ends on not counted
    int width = 0;      ///< pixels
};

} // namespace engine
