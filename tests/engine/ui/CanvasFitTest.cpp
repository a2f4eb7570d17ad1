// A canvas in Expand mode shows its whole reference resolution on every screen shape, and follows a resize.
#include "UIFixture.h"

#include "engine/loop/World.h"
#include "engine/render/RenderDeviceDef.h"
#include "engine/render/Renderer2D.h"

namespace engine::test {
namespace {

struct FitCase {
    int width, height;
    float factor;         // the smaller of width / 1080 and height / 1920
    glm::vec2 canvasSize; // the screen in reference units: one side is the reference's, the other longer
};

// A pick of "fit the width below 9:16, the height above" made once when a scene is built cuts the design off
// after the screen crosses 9:16; the canvas must be right at every size it passes through.
const FitCase kFitCases[] = {
    {1080, 1920, 1.0f, {1080, 1920}},
    {768, 1024, 1024.0f / 1920.0f, {1440, 1920}},
    {1080, 2400, 1.0f, {1080, 2400}},
    {1920, 1080, 1080.0f / 1920.0f, {3413.33f, 1920}},
    {540, 960, 0.5f, {1080, 1920}},
};

void ExpectFits(const RectTransform& canvas, const Canvas& c, const FitCase& fit) {
    SCOPED_TRACE(testing::Message() << fit.width << "x" << fit.height);
    EXPECT_NEAR(c.scaleFactor(), fit.factor, 1e-5f);
    EXPECT_NEAR(canvas.rect().width, fit.canvasSize.x, 0.05f);
    EXPECT_NEAR(canvas.rect().height, fit.canvasSize.y, 0.05f);
    EXPECT_GE(canvas.rect().width, 1080.0f - 0.01f) << "the design's width is cut off";
    EXPECT_GE(canvas.rect().height, 1920.0f - 0.01f) << "the design's height is cut off";
    EXPECT_EQ(canvas.worldRect(), (Rect{0, 0, static_cast<float>(fit.width), static_cast<float>(fit.height)}));
}

TEST_F(UIFixture, AnExpandCanvasShowsTheWholeReferenceAndFollowsEveryChangeOfTheScreenSize) {
    m_Scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // A child laid out on the design's corner must stay inside the screen after each change.
    RectTransform* corner = MakeElement("TopRight", canvas(), {540.0f - 50.0f, 960.0f - 50.0f}, {100.0f, 100.0f});
    for (const FitCase& fit : kFitCases) {
        RenderDeviceDef screen;
        screen.logicalWidth = fit.width;
        screen.logicalHeight = fit.height;
        World::Get().GetSubsystem<Renderer2D>().Open(screen);
        host().Step();
        ExpectFits(*m_CanvasRect, *m_Canvas, fit);
        // A canvas made on this screen, as a scene built there makes it, agrees with the one that followed.
        GameObject* fresh = CreateGameObject("Fresh");
        auto* freshRect = fresh->AddComponent<RectTransform>();
        Canvas* freshCanvas = fresh->AddComponent<Canvas>();
        fresh->AddComponent<CanvasScaler>()->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
        ExpectFits(*freshRect, *freshCanvas, fit);
        Destroy(fresh);
        const Rect r = corner->worldRect();
        EXPECT_LE(r.x + r.width, fit.width + 0.5f);
        EXPECT_LE(r.y + r.height, fit.height + 0.5f);
        EXPECT_GE(r.x, -0.5f);
        EXPECT_GE(r.y, -0.5f);
    }
}

} // namespace
} // namespace engine::test
