// Text: wrapping at the rectangle, dropped lines, best fit, alignment of the block, and a missing font.
#include "UIFixture.h"

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/detail/UITextureCache.h"
#include "engine/ui/UISystem.h"

namespace engine::test {
namespace {

// Drives a Text element through its setters and checks what it reports back: shown lines, shown
// font size, preferred size and caret rectangles. Each test makes one label at the centre of the
// canvas with MakeText, changes it and queries it straight away without stepping the host, so a
// setter has to take effect by the next query. The last test goes further and counts lit pixels in
// screenshots taken before and after the output is resized.
class TextTest : public UIFixture {
protected:
    Text* MakeText(glm::vec2 size, const std::string& s, int fontSize = 40) {
        Text* t = MakeElement("Label", canvas(), {0, 0}, size)->gameObject().AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(fontSize);
        return t;
    }
};

TEST_F(TextTest, WrapsAtTheRectangleAndDropsLinesBelowIt) {
    Text* t = MakeText({400, 1000}, "one two three four five six seven eight nine ten");
    const int lines = t->shownLineCount();
    EXPECT_GE(lines, 3);
    t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(t->shownLineCount(), 1);
    EXPECT_GT(t->preferredWidth(), 400.0f);
    t->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    // The preferred height covers all the wrapped lines, so dividing by their number and doubling
    // gives room for exactly two: 4 lines in 200 units would give 100. The width stays 400 so that
    // the wrapping itself does not change.
    t->GetComponent<RectTransform>()->SetSizeDelta({400, t->preferredHeight() / lines * 2.0f});
    EXPECT_EQ(t->shownLineCount(), 2) << "only the lines that fit";
    t->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_EQ(t->shownLineCount(), lines);
    t->SetText("one\ntwo");
    EXPECT_EQ(t->shownLineCount(), 2) << "a line feed breaks the line";
}

TEST_F(TextTest, ResizingWrapsAgainWhenTheLinesStopFittingAndJoinsThemWhenThereIsRoom) {
    // Lines laid out at one width are kept at another only while they still fit it.
    Text* t = MakeText({900, 400}, "Coins and gems\nfor the shop");
    // The text already has a line feed, so this is the width of the longer of its two lines. The
    // bound below keeps natural + 20 under 900.
    const float natural = t->preferredWidth();
    ASSERT_LT(natural, 880.0f);
    RectTransform* rt = t->GetComponent<RectTransform>();
    // The order matters, because each step starts from the layout the step before it left. At
    // natural - 20 the longer line has to split, giving 3 lines, and natural + 40 must join it
    // again.
    const struct {
        float width;
        int lines;
    } steps[] = {{900, 2}, {natural + 20, 2}, {natural - 20, 3}, {natural + 40, 2}, {900, 2}};
    for (const auto& step : steps) {
        rt->SetSizeDelta({step.width, 400});
        EXPECT_EQ(t->shownLineCount(), step.lines) << "at width " << step.width;
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = MakeText({300, 200}, "Continue", 200); // as wide as it can be
    t->SetBestFit(true, 10, 120);
    const int fitted = t->shownFontSize();
    EXPECT_LT(fitted, 120);
    EXPECT_GT(fitted, 10);
    EXPECT_EQ(t->shownLineCount(), 1) << "the word is never cut to fit";
    EXPECT_LE(t->preferredHeight(), 200.5f);
    // Best fit is still on here, so these checks need the preferred width to follow the set font
    // size and not the fitted one.
    t->SetFontSize(fitted);
    EXPECT_LE(t->preferredWidth(), 300.5f);
    t->SetFontSize(fitted + 2);
    EXPECT_GT(t->preferredWidth(), 300.0f) << "two sizes up no longer fits";
    t->SetText("Go");
    EXPECT_GT(t->shownFontSize(), fitted) << "a shorter text fits larger";
    EXPECT_LE(t->shownFontSize(), 120);
}

TEST_F(TextTest, AlignmentPlacesTheCaretLineInTheRectangle) {
    Text* t = MakeText({600, 200}, "abc");
    const Rect r = t->screenRect();
    t->SetAlignment(TextAnchor::UpperLeft);
    const Rect left = t->CaretRect(0);
    EXPECT_NEAR(left.center().x, r.x, 2.0f);
    EXPECT_NEAR(left.y + left.height, r.y + r.height, 1.0f);
    t->SetAlignment(TextAnchor::LowerRight);
    const Rect right = t->CaretRect(3);
    EXPECT_NEAR(right.center().x, r.x + r.width, 2.0f);
    EXPECT_NEAR(right.y, r.y, 1.0f);
    t->SetAlignment(TextAnchor::MiddleCenter);
    // The end carets of a centred line mirror each other about the centre, so their x values add
    // up to twice the centre: 500 and 580 around 540 give 1080.
    EXPECT_NEAR(t->CaretRect(0).center().x + t->CaretRect(3).center().x, 2.0f * r.center().x, 2.0f);
    EXPECT_LT(t->CaretRect(1).x, t->CaretRect(2).x);
}

TEST_F(TextTest, MissingFontIsLoggedAndDrawsNothing) {
    Text* t = MakeText({600, 200}, "hello");
    t->SetFont("fonts/no-such-font.ttf");
    EXPECT_EQ(t->shownLineCount(), 0);
    EXPECT_TRUE(host().LogContains("no-such-font.ttf"));
    EXPECT_TRUE(host().Screenshot(UiShotDir() + "/missing_font.png"));
}

// Bright pixels in a rectangle of a shot, in the shot's own pixels.
int BrightPixels(const Bitmap& b, const Rect& r) {
    // Edges are cut down to whole pixels and nothing is clipped to the picture, so the caller has
    // to pass a rectangle inside it. Only green is read, which is enough for white text.
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (b.At(x, y).g > 0.5f) ++n;
    return n;
}

TEST_F(TextTest, CachedTextIsRemadeForANewRendererAtItsPixelSize) {
    Text* t = MakeText({800, 200}, "Coins 120", 80);
    t->SetColor(Color::White());
    const Rect r = t->screenRect();
    ASSERT_TRUE(host().Screenshot(UiShotDir() + "/text_full.png"));
    const int full = BrightPixels(Bitmap::Load(UiShotDir() + "/text_full.png"), r);
    EXPECT_GT(full, 2000);
    EXPECT_EQ(UISystem::Current()->textures().count(), 1);
    // Half the output pixels: a new renderer, and the text is rasterised again at half size.
    World::Get().GetSubsystem<Renderer2D>().device().ResizeOutput(540, 960);
    ASSERT_TRUE(host().Screenshot(UiShotDir() + "/text_half.png"));
    const Bitmap half = Bitmap::Load(UiShotDir() + "/text_half.png");
    ASSERT_EQ(half.width(), 540);
    // The rectangle was taken at full size, so it is halved to match the smaller shot. Half the
    // size both ways leaves about a quarter of the lit pixels: 6000 would become some 1500, and
    // the bounds of 1000 and 3000 leave room for soft edges.
    const int shrunk = BrightPixels(half, {r.x / 2, r.y / 2, r.width / 2, r.height / 2});
    EXPECT_GT(shrunk, full / 6);
    EXPECT_LT(shrunk, full / 2);
    EXPECT_EQ(UISystem::Current()->textures().count(), 1) << "the old renderer's texture was forgotten";
}

} // namespace
} // namespace engine::test
