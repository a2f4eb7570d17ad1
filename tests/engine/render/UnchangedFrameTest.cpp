// An unchanged frame is neither drawn nor presented; any change on screen is drawn and shows.
#include "WorldRenderFixture.h"

#include "engine/render/detail/RenderContext.h"
#include "engine/render/detail/RenderDevice.h"

#include <functional>

namespace engine::test {
namespace {

// Checks that the renderer presents a frame only when the picture would differ or a redraw is due.
// SetUp turns drawing on, places two overlapping-order sprites and runs one frame, so each test
// starts from a scene already presented. The tests then read the presented and skipped counters
// around further frames. Where the picture itself matters, OnScreen reads what the device holds
// and Same compares it with a newly drawn Shoot.
class UnchangedFrame : public WorldRenderFixture {
protected:
    void SetUp() override {
        WorldRenderFixture::SetUp();
        m_World.SetDrawing(true);
        m_Red = AddSprite("Red", "sprites/red_square.svg", {0.0f, 0.0f});
        m_Blue = AddSprite("Blue", "sprites/blue_circle.svg", {2.0f, 1.0f}, 1);
        m_World.Frame();
    }
    /// What the device holds now, without drawing anything.
    Bitmap OnScreen(const std::string& name) {
        // Saved through the device rather than the renderer: Shoot draws the world first and would
        // hide a stale picture.
        const std::string path = ShotDir() + "/" + name + ".png";
        EXPECT_TRUE(renderer().device().SaveScreenshot(path));
        return Bitmap::Load(path);
    }
    static bool Same(const Bitmap& a, const Bitmap& b) {
        // Sizes are compared first, so the loops below never index one bitmap with the other's
        // bounds.
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.PackedAt(x, y) != b.PackedAt(x, y)) return false;
        return true;
    }
    SpriteRenderer* m_Red = nullptr;
    SpriteRenderer* m_Blue = nullptr;
};

TEST_F(UnchangedFrame, IsNotDrawnAgain) {
    const long long presented = renderer().presentedFrames();
    EXPECT_GE(presented, 1);
    for (int i = 0; i < 5; ++i) m_World.Frame();
    // Five frames with no change leave the presented count where it was, and all five are counted
    // as skipped.
    EXPECT_EQ(renderer().presentedFrames(), presented);
    EXPECT_EQ(renderer().skippedFrames(), 5);
}

TEST_F(UnchangedFrame, AChangeAnywhereIsDrawnAndShown) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes pile up, since none is undone: the square is already moved when it is turned,
    // and both first sprites are off when \"Late\" is added. A new case has to make a difference
    // to the scene left by those before it.
    const Case cases[] = {
        {"moved", [this] { m_Red->transform().SetPosition({0.1f, 0.0f, 0.0f}); }},
        {"turned", [this] { m_Red->transform().SetRotation(30.0f); }},
        {"scaled", [this] { m_Blue->transform().SetLocalScale({2.0f, 2.0f, 1.0f}); }},
        {"tinted", [this] { m_Blue->SetColor(Color::Green()); }},
        {"faded", [this] { m_Blue->SetColor(Color(0.0f, 0.0f, 1.0f, 0.5f)); }},
        {"new sprite", [this] { m_Red->SetSprite("sprites/white_square.svg"); }},
        {"mirrored", [this] { m_Red->SetFlipX(true); }},
        {"reordered", [this] { m_Red->SetSortingOrder(2); }},
        {"hidden", [this] { m_Blue->gameObject().SetActive(false); }},
        {"disabled", [this] { m_Red->SetEnabled(false); }},
        {"added", [this] { AddSprite("Late", "sprites/red_square.svg", {-3.0f, -3.0f}); }},
        {"camera moved", [this] { m_Camera->transform().SetPosition({0.5f, 0.0f, -10.0f}); }},
        {"camera zoomed", [this] { m_Camera->SetOrthographicSize(5.0f); }},
        {"background", [this] { m_Camera->SetBackgroundColor(Color::White()); }},
        {"world drawer", [this] {
             renderer().AddWorldDrawer(5, [](RenderContext& ctx) { ctx.DrawQuad(Rect{-1, -1, 0.5f, 0.5f}, Color::Green()); });
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This frame also uses up the redraw that the previous case's Shoot leaves pending.
        // Without it the frame after the change would be drawn anyway, and the case would pass
        // even if the change went unnoticed.
        m_World.Frame(); // nothing changed since the last frame
        const long long presented = renderer().presentedFrames();
        c.change();
        m_World.Frame();
        EXPECT_EQ(renderer().presentedFrames(), presented + 1);
        // What is on screen is the changed frame, as a fresh drawing of it shows.
        const Bitmap shown = OnScreen(std::string("unchanged-shown-") + std::to_string(n));
        // Taken after OnScreen, because Shoot draws anew. The number goes up only here, so both
        // pictures of a case share it.
        const Bitmap fresh = Shoot(std::string("unchanged-fresh-") + std::to_string(n++));
        EXPECT_TRUE(Same(shown, fresh));
    }
}

TEST_F(UnchangedFrame, ARedrawRequestOrANewOutputSizeDrawsItAgain) {
    const long long presented = renderer().presentedFrames();
    renderer().device().RequestRedraw(); // a window exposed
    m_World.Frame();
    EXPECT_EQ(renderer().presentedFrames(), presented + 1);
    renderer().device().ResizeOutput(540, 960);
    m_World.Frame();
    EXPECT_EQ(renderer().presentedFrames(), presented + 2);
    // Each request is good for one frame: the count goes up by one for the redraw and one for the
    // resize, then stays at +2.
    m_World.Frame();
    EXPECT_EQ(renderer().presentedFrames(), presented + 2);
}

TEST_F(UnchangedFrame, AScreenshotLeavesTheNextFrameToBeDrawn) {
    const long long presented = renderer().presentedFrames();
    // The scene is unchanged, so only the screenshot can be the reason for the one further
    // presented frame.
    Shoot("unchanged-between");
    m_World.Frame();
    EXPECT_EQ(renderer().presentedFrames(), presented + 1);
}

} // namespace
} // namespace engine::test
