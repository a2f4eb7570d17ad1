// Text: a UI label drawing UTF-8 text with SDL_ttf, aligned and wrapped in its rectangle.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>

namespace engine {

/// Draws its text in its colour. Sizes are in the canvas's reference units: the font is rasterised at
/// fontSize times the canvas scale, so text stays sharp on any screen. Lines wrap at the rectangle's width
/// (or run on with Overflow); lines below the rectangle are dropped (or run on with Overflow). With best fit
/// the largest size from min to max that fits the rectangle is used. Rendered text is cached by content, so
/// a label that does not change costs one textured copy per frame.
class Text : public Graphic {
public:
    /// What happens to lines wider than the rectangle.
    enum class HorizontalOverflow { Wrap, Overflow };
    /// What happens to lines below the rectangle.
    enum class VerticalOverflow { Truncate, Overflow };
    /// Regular or bold.
    enum class FontStyle { Normal, Bold };
    /// The shipped rounded sans-serif, the font of every text unless set.
    static constexpr const char* kDefaultFont = "fonts/Comfortaa-Regular.ttf";
    /// Its bold cut.
    static constexpr const char* kDefaultBoldFont = "fonts/Comfortaa-Bold.ttf";

    Text();

    /// The text, UTF-8; "\n" breaks a line.
    const std::string& text() const { return m_text; }
    /// Sets the text.
    void SetText(const std::string& text) { m_text = text; }
    /// The font's asset name.
    const std::string& font() const { return m_font; }
    /// Sets the font by asset name (see FontCache).
    void SetFont(const std::string& name) { m_font = name; }
    /// Size in reference units.
    int fontSize() const { return m_fontSize; }
    /// Sets the size (clamped to 1..300).
    void SetFontSize(int size);
    /// Regular or bold.
    FontStyle fontStyle() const { return m_style; }
    /// Sets regular or bold.
    void SetFontStyle(FontStyle style) { m_style = style; }
    /// Where the block of lines sits in the rectangle, and how lines align with each other.
    TextAnchor alignment() const { return m_alignment; }
    /// Sets the alignment.
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    /// Wrapping of long lines.
    HorizontalOverflow horizontalOverflow() const { return m_hOverflow; }
    /// Sets wrapping of long lines.
    void SetHorizontalOverflow(HorizontalOverflow o) { m_hOverflow = o; }
    /// Dropping of lines below the rectangle.
    VerticalOverflow verticalOverflow() const { return m_vOverflow; }
    /// Sets dropping of lines below the rectangle.
    void SetVerticalOverflow(VerticalOverflow o) { m_vOverflow = o; }
    /// Line pitch as a multiple of the font's own.
    float lineSpacing() const { return m_lineSpacing; }
    /// Sets the line pitch multiple (values <= 0 count as 1).
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing > 0.0f ? spacing : 1.0f; }
    /// Whether the size shrinks (or grows) to fit the rectangle.
    bool resizeTextForBestFit() const { return m_bestFit; }
    /// Sets best fit, with its smallest and largest sizes.
    void SetBestFit(bool on, int minSize = 10, int maxSize = 40);
    /// Smallest best-fit size.
    int resizeTextMinSize() const { return m_minSize; }
    /// Largest best-fit size.
    int resizeTextMaxSize() const { return m_maxSize; }

    /// The size actually drawn, in reference units (the best fit when on).
    int shownFontSize();
    /// Width the text needs on one line per paragraph, in reference units.
    float preferredWidth();
    /// Height the text needs at the rectangle's width, in reference units.
    float preferredHeight();
    /// Number of lines drawn.
    int shownLineCount();
    /// The screen rectangle of a caret before character `index` (a thin box one line high).
    Rect CaretRect(int index);

    Rect DrawBounds() override;

protected:
    void OnDraw(RenderContext& ctx, const UIDrawState& state, const Color& color) override;

private:
    struct Laid {
        TextLayout layout;
        int pixelSize = 0;  // of the font, in drawn pixels
        int shownLines = 0;
        float unitScale = 1; // drawn pixels per reference unit
    };
    const Laid& Layout(float outputScale);
    Rect BlockRect(const Laid& laid, float outputScale) const;
    bool Bold() const { return m_style == FontStyle::Bold; }

    std::string m_text;
    std::string m_font = kDefaultFont;
    int m_fontSize = 40;
    FontStyle m_style = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalOverflow m_hOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_vOverflow = VerticalOverflow::Truncate;
    float m_lineSpacing = 1.0f;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;

    // What the layout was made from; compared each frame, so an unchanged label costs no measuring.
    struct LaidFrom {
        std::string text, font;
        int fontSize = -1, minSize = 0, maxSize = 0, hOverflow = 0, vOverflow = 0, wrap = 0, alignment = 0;
        bool bold = false, bestFit = false;
        float height = 0, spacing = 0, unit = 0;
        bool operator==(const LaidFrom&) const = default;
    };
    Laid m_laid;
    LaidFrom m_laidFrom;
    std::string m_textureKey; // of the laid lines in m_keyInk, made once per layout and colour
    uint32_t m_keyInk = 0;
    float m_outputScale = 1.0f; // drawn pixels per screen pixel at the last draw
};

} // namespace engine
