// TextLayout: UTF-8 text broken into lines that fit a width, measured with one font at one pixel size.
#pragma once

#include "engine/ui/TextLine.h"

#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

/// Lines of a text in pixels. Breaks come at line feeds and, with a wrap width, before the word that would
/// cross it (a word longer than the width is cut where it reaches it). Line pitch is the font's line skip
/// times the spacing; the block is as wide as its widest line.
class TextLayout {
public:
    /// Lays `text` out; `wrapWidth` 0 means no wrapping. A null font gives an empty layout.
    static TextLayout Build(_TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing);

    /// Width in pixels of a piece of text on one line (0 for a null font).
    static int Measure(_TTF_Font* font, const std::string& text);

    std::vector<TextLine> lines;
    int width = 0;       ///< widest line
    int lineHeight = 0;  ///< height of one line (the font's height)
    int linePitch = 0;   ///< distance from one line's top to the next one's
    bool cutWord = false; ///< a word too wide for the wrap width had to be cut
    bool wrapped = false; ///< some paragraph was wider than the wrap width (else any width from `width` up gives these lines)

    /// Height of the first `count` lines (all lines when count is negative).
    int HeightOf(int count = -1) const;
    /// How many whole lines fit in `height` pixels (at least the lines that fit; 0 if the first does not).
    int LinesFitting(float height) const;
};

} // namespace engine
