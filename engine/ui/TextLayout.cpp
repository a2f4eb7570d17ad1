// TextLayout: greedy word wrapping over SDL_ttf measurements.
#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Splits text into measured lines. Build cuts it at line feeds and gives each paragraph to
// Builder, which fills words into a line while they fit and passes a word wider than the wrap
// width to CutLongWord. Lines go through Push, which keeps the block's width up to date. Starts
// and counts are in characters of the whole text, not bytes, because the caret is placed by them.
struct Builder {
    TTF_Font* font;
    int wrap;
    TextLayout& out;

    void Push(const std::string& text, int firstChar) {
        TextLine line{text, firstChar, Utf8::Length(text), TextLayout::Measure(font, text)};
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }

    // Breaks one paragraph (no line feeds) at spaces, cutting words that alone are too wide.
    void Paragraph(const std::string& para, int firstChar) {
        // An empty paragraph measures 0 and ends here as an empty line, so blank lines keep their
        // height.
        if (wrap <= 0 || TextLayout::Measure(font, para) <= wrap) {
            Push(para, firstChar);
            return;
        }
        // Tells Text::Layout that these lines depend on the wrap width.
        out.wrapped = true;
        std::string line;
        int lineStart = firstChar, pos = firstChar;
        std::size_t i = 0;
        while (i < para.size()) {
            std::size_t end = para.find(' ', i);
            if (end == std::string::npos) end = para.size();
            const std::string word = para.substr(i, end - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (TextLayout::Measure(font, candidate) <= wrap) {
                line = candidate;
            } else if (!line.empty() && TextLayout::Measure(font, word) <= wrap) {
                // The space at the break goes into neither line, but pos has counted it, so the
                // next line's start stays right.
                Push(line, lineStart);
                lineStart = pos;
                line = word;
            } else {
                if (!line.empty()) {
                    Push(line, lineStart);
                    lineStart = pos;
                }
                line = CutLongWord(word, lineStart);
                // Skips the characters already emitted: a word of 10 with 2 left over moves the
                // start on by 8. The rest stays open for the next words.
                lineStart += Utf8::Length(word) - Utf8::Length(line);
            }
            pos += Utf8::Length(word) + 1;
            i = end + 1;
            if (end == para.size()) break;
        }
        Push(line, lineStart);
    }

    // Emits full-width pieces of a word and returns the rest.
    std::string CutLongWord(std::string word, int firstChar) {
        while (TextLayout::Measure(font, word) > wrap) {
            out.cutWord = true;
            int extent = 0, count = 0;
            // Gives the number of characters, not bytes, that fit in the wrap width.
            TTF_MeasureUTF8(font, word.c_str(), wrap, &extent, &count);
            count = std::max(count, 1); // always make progress, even when one character is wider than the box
            const std::string piece = Utf8::Prefix(word, count);
            Push(piece, firstChar);
            firstChar += count;
            // Bytes here, characters above: two letters of two bytes each advance firstChar by 2
            // and the string by 4.
            word = word.substr(piece.size());
        }
        return word;
    }
};

} // namespace

int TextLayout::Measure(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    // A failed measurement counts as width 0, which the wrapping treats as fitting.
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

TextLayout TextLayout::Build(TTF_Font* font, const std::string& text, int wrapWidth, float lineSpacing) {
    TextLayout out;
    if (!font) return out;
    out.lineHeight = TTF_FontHeight(font);
    out.linePitch = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
    Builder b{font, wrapWidth, out};
    int firstChar = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        b.Paragraph(para, firstChar);
        if (nl == std::string::npos) break;
        // The extra 1 is the line feed, which is in no line but has an index.
        firstChar += Utf8::Length(para) + 1;
        start = nl + 1;
    }
    return out;
}

int TextLayout::HeightOf(int count) const {
    const int n = count < 0 ? static_cast<int>(lines.size()) : std::min(count, static_cast<int>(lines.size()));
    // The last line adds its height, not its pitch: three lines with pitch 48 and height 46 take
    // 142.
    return n <= 0 ? 0 : (n - 1) * linePitch + lineHeight;
}

int TextLayout::LinesFitting(float height) const {
    int n = 0;
    while (n < static_cast<int>(lines.size()) && HeightOf(n + 1) <= height + 0.5f) ++n;
    // With those sizes, a height of 100 holds two lines (94), and a height of 40 holds none.
    return n;
}

} // namespace engine
