// Text: layout at the drawn pixel size, best fit, caret boxes, and the cached texture of the lines.
#include "engine/ui/Text.h"

#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/ui/detail/FontCache.h"
#include "engine/ui/detail/UITextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawState.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lays out a label's text at the pixel size it is drawn at, and draws it as one cached picture
// tinted by alpha. Layout is the centre: the drawing, measuring and caret methods go through it,
// except preferredWidth, and it redoes the work only when its inputs differ from m_laidFrom.
// OnDraw sets m_outputScale, which the other methods reuse, so before the first draw they assume a
// scale of 1. BlockRect places the laid block on screen, and RenderLines paints the shown lines
// into a surface the receiver must free.
SDL_Surface* RenderLines(TTF_Font* font, const TextLayout& layout, int shownLines, float alignX, SDL_Color ink) {
    const int w = std::max(1, layout.width), h = std::max(1, layout.HeightOf(shownLines));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Clear pixels carry the ink's colour with zero alpha, so filtering at the glyph edges mixes
    // in no other colour.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, ink.r, ink.g, ink.b, 0));
    for (int i = 0; i < shownLines; ++i) {
        const TextLine& line = layout.lines[static_cast<size_t>(i)];
        // SDL_ttf renders no surface for empty text. The row still keeps its space, since the
        // height below comes from the line's index.
        if (line.text.empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.text.c_str(), ink);
        if (!s) continue;
        // Copied, not blended: blending onto clear pixels would darken the glyphs' soft edges.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        // Shifts a line inside the block by its share of the spare width: in a block 200 wide, a
        // centred line of 120 starts at 40.
        SDL_Rect dst{static_cast<int>(std::lround((w - line.width) * alignX)), i * layout.linePitch, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        SDL_FreeSurface(s);
    }
    return out;
}

} // namespace

Text::Text() { SetColor(Color(0.196f, 0.196f, 0.196f, 1.0f)); }

void Text::SetFontSize(int size) { m_fontSize = std::clamp(size, 1, 300); }

void Text::SetBestFit(bool on, int minSize, int maxSize) {
    m_bestFit = on;
    m_minSize = std::clamp(minSize, 1, 300);
    // Clamped against the minimum already stored, so the range is never empty: sizes 50 and 20
    // become 50 to 50.
    m_maxSize = std::clamp(maxSize, m_minSize, 300);
}

const Text::Laid& Text::Layout(float outputScale) {
    const RectTransform* rt = rectTransform();
    if (!rt) {
        // Without a rectangle the result has no shown lines, which stops OnDraw before BlockRect
        // would need the rectangle. Clearing m_laidFrom as well forces a new layout later.
        m_laid = {};
        m_laidFrom = {};
        m_textureKey.clear();
        return m_laid;
    }
    const glm::vec3 s = rt->lossyScale();
    // Drawn pixels per reference unit. The font size follows the vertical scale alone; the
    // horizontal one affects just the wrap width.
    const float unit = std::abs(s.y) * outputScale;
    const Rect r = rt->rect();
    const float w = r.width * std::abs(s.x) * outputScale, h = r.height * std::abs(s.y) * outputScale;
    // Zero means no wrapping to TextLayout, so a wrapping label in a rectangle of no width gets 1
    // instead.
    const int wrap = m_hOverflow == HorizontalOverflow::Wrap ? std::max(1, static_cast<int>(std::lround(w))) : 0;
    // Whatever affects the lines, the number shown or the texture key belongs in here; a setting
    // left out would leave a stale label. Alignment moves no line break, but the key contains it.
    LaidFrom from{m_text, m_font, m_fontSize, m_minSize, m_maxSize, static_cast<int>(m_hOverflow),
                  static_cast<int>(m_vOverflow), wrap, static_cast<int>(m_alignment), Bold(), m_bestFit, h,
                  m_lineSpacing, unit};
    if (from == m_laidFrom) return m_laid;
    // A new wrap width alone keeps lines that never reached the old one, as long as they fit the new one:
    // labels in a resizing layout are not measured again every frame.
    LaidFrom sameWrap = from;
    sameWrap.wrap = m_laidFrom.wrap;
    if (!m_bestFit && sameWrap == m_laidFrom && !m_laid.layout.wrapped && wrap > 0 && m_laid.layout.width <= wrap) {
        // Remembering the new width lets the plain comparison above succeed next frame. The
        // texture key stays, as the lines are the same.
        m_laidFrom.wrap = wrap;
        return m_laid;
    }
    m_laidFrom = std::move(from);
    m_textureKey.clear();

    auto layAt = [&](int units, Laid& out) {
        out.pixelSize = std::max(1, static_cast<int>(std::lround(units * unit)));
        out.unitScale = unit;
        out.layout = TextLayout::Build(FontCache::Get(m_font, out.pixelSize, Bold()), m_text, wrap, m_lineSpacing);
    };
    if (m_bestFit) {
        // The largest size whose lines fit both ways; the smallest when none does.
        int lo = m_minSize, hi = m_maxSize, best = m_minSize;
        // Binary search, taking it that sizes below a fitting one fit too. If 30 is the largest
        // fit in 10 to 40, it tries 25, 33, 29, 31 and 30. The full range of 1 to 300 needs at
        // most nine layouts.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            Laid trial;
            layAt(mid, trial);
            // A size that has to cut a word in two does not fit, however short the result.
            const bool fits = !trial.layout.cutWord && trial.layout.width <= w + 0.5f &&
                              trial.layout.HeightOf() <= h + 0.5f;
            if (fits) best = mid, lo = mid + 1;
            else hi = mid - 1;
        }
        // Laid again, because the last size tried need not be the best one.
        layAt(best, m_laid);
    } else {
        layAt(m_fontSize, m_laid);
    }
    const int all = static_cast<int>(m_laid.layout.lines.size());
    m_laid.shownLines = m_vOverflow == VerticalOverflow::Truncate ? m_laid.layout.LinesFitting(h) : all;
    return m_laid;
}

Rect Text::BlockRect(const Laid& laid, float outputScale) const {
    const Rect wr = rectTransform()->worldRect();
    // The layout is in drawn pixels and the rectangle in screen pixels, hence the division.
    const float bw = laid.layout.width / outputScale, bh = laid.layout.HeightOf(laid.shownLines) / outputScale;
    const float x = wr.x + (wr.width - bw) * AnchorX(m_alignment);
    // y grows upwards and is the block's lower edge: a block 40 high in a rectangle of 100 sits 60
    // up when aligned to the top, 0 when aligned to the bottom.
    const float y = wr.y + (wr.height - bh) * AnchorY(m_alignment);
    // Whole pixels keep the copy of the texture unscaled.
    return {std::round(x), std::round(y), bw, bh};
}

Rect Text::DrawBounds() {
    if (!rectTransform()) return {};
    const Rect block = BlockRect(Layout(m_outputScale), m_outputScale);
    const Rect r = screenRect();
    // Covers both the block and the rectangle, since overflowing text can reach outside the
    // rectangle.
    const float x0 = std::min(block.x, r.x), y0 = std::min(block.y, r.y);
    return {x0, y0, std::max(block.x + block.width, r.x + r.width) - x0, std::max(block.y + block.height, r.y + r.height) - y0};
}

void Text::OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) {
    (void)state;
    const Rect pic = ctx.device().pictureRect();
    // A picture 1920 wide for a logical width of 1280 gives 1.5. Kept in a member so that
    // measuring between draws uses the same scale and finds the layout cached.
    m_outputScale = pic.width > 0.0f ? pic.width / static_cast<float>(ctx.device().logicalSize().x) : 1.0f;
    const Laid& laid = Layout(m_outputScale);
    if (laid.shownLines <= 0 || laid.layout.width <= 0) return;
    TTF_Font* font = FontCache::Get(m_font, laid.pixelSize, Bold());
    if (!font) return;
    UISystem* ui = UISystem::Current();
    if (!ui) return;
    // The colour is rendered into the glyphs and only the alpha modulated when drawn: the software
    // renderer copies unmodulated textures several times faster.
    const SDL_Color ink{color.R8(), color.G8(), color.B8(), 255};
    const uint32_t packedInk = (uint32_t(ink.r) << 16) | (uint32_t(ink.g) << 8) | ink.b;
    if (m_textureKey.empty() || packedInk != m_keyInk) {
        m_keyInk = packedInk;
        // Vertical alignment is left out, as it moves the block without changing its pixels. The
        // line feed after each line keeps "ab", "c" apart from "a", "bc".
        m_textureKey = fmt::format("text|{}|{}|{}|{:.2f}|{}|{:06x}|", m_font, Bold(), laid.pixelSize,
                                   AnchorX(m_alignment), laid.layout.linePitch, packedInk);
        for (int i = 0; i < laid.shownLines; ++i) m_textureKey += laid.layout.lines[static_cast<size_t>(i)].text + "\n";
    }
    const float ax = AnchorX(m_alignment);
    // The lambda refers to locals of this draw, so it must not be kept beyond the call.
    const UITextureCache::Entry* e = ui->textures().GetFromSurface(
        m_textureKey, [&] { return RenderLines(font, laid.layout, laid.shownLines, ax, ink); });
    if (!e) return;
    const Rect block = BlockRect(laid, m_outputScale);
    const Color alpha = Color::White().WithAlpha(color.a);
    if (e->surface) ctx.DrawSurfaceScreen(e->surface, block, alpha);
    else if (e->texture) ctx.DrawTextureScreen(e->texture, block, alpha);
}

int Text::shownFontSize() {
    const Laid& laid = Layout(m_outputScale);
    // Converts the rounded pixel size back, so it can differ from the size set: 41 at a scale of
    // 0.5 is drawn at 21 pixels and reported as 42.
    return laid.unitScale > 0.0f ? static_cast<int>(std::lround(laid.pixelSize / laid.unitScale)) : m_fontSize;
}

float Text::preferredWidth() {
    const RectTransform* rt = rectTransform();
    const float unit = rt ? std::abs(rt->lossyScale().y) : 1.0f;
    if (unit <= 0.0f) return 0.0f;
    const int px = std::max(1, static_cast<int>(std::lround(m_fontSize * unit)));
    // Built apart from the cached layout with no wrapping, so the result does not depend on the
    // rectangle's width. It uses the set font size even with best fit on, and measures anew on
    // each call.
    return TextLayout::Build(FontCache::Get(m_font, px, Bold()), m_text, 0, m_lineSpacing).width / unit;
}

float Text::preferredHeight() {
    const Laid& laid = Layout(m_outputScale);
    // Counts truncated lines too, so a layout can learn the height the whole text needs.
    return laid.unitScale > 0.0f ? laid.layout.HeightOf() / laid.unitScale : 0.0f;
}

int Text::shownLineCount() { return Layout(m_outputScale).shownLines; }

Rect Text::CaretRect(int index) {
    if (!rectTransform()) return {};
    const Laid& laid = Layout(m_outputScale);
    const TextLayout& l = laid.layout;
    const Rect block = BlockRect(laid, m_outputScale);
    if (l.lines.empty()) return {block.x, block.y, 0.0f, 0.0f};
    index = std::clamp(index, 0, Utf8::Length(m_text));
    // Finds the last line starting at or before the index. In "ab\ncd" the lines start at 0 and 3:
    // index 2 is the end of the first line, index 3 the start of the second.
    size_t li = 0;
    while (li + 1 < l.lines.size() && index >= l.lines[li + 1].firstChar) ++li;
    const TextLine& line = l.lines[li];
    // The clamp keeps the caret at the line's end when the index falls on a space or line feed
    // that belongs to no line.
    const std::string before = Utf8::Prefix(line.text, std::clamp(index - line.firstChar, 0, line.charCount));
    // Adds the same alignment shift as RenderLines, so the caret stays on the drawn glyphs.
    const float x = (TextLayout::Measure(FontCache::Get(m_font, laid.pixelSize, Bold()), before) +
                     (l.width - line.width) * AnchorX(m_alignment)) / m_outputScale;
    const float top = block.y + block.height - static_cast<float>(li) * l.linePitch / m_outputScale;
    const float height = l.lineHeight / m_outputScale;
    // Six percent of the font size, but at least 2 screen pixels: at scale 1, a 100 pixel font
    // gives 6 and a 30 pixel font gives 2.
    const float width = std::max(2.0f, laid.pixelSize * 0.06f / m_outputScale);
    return {block.x + x - width * 0.5f, top - height, width, height};
}

} // namespace engine
