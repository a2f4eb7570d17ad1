// A canvas drawn straight into the offscreen picture (slices, labels and fills as surfaces) shows what the
// renderer's textures show: the same canvas shot again on a 1080 x 1921 output, where the renderer copies
// at scale 1 over one bar row, must give the same pixels.
#include "UIFixture.h"

#include "engine/loop/World.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/render/PictureCompare.h"

#include <algorithm>
#include <memory>

namespace engine::test {
namespace {

std::shared_ptr<Sprite> FixtureSprite(const std::string& file) {
    return std::make_shared<Sprite>(file, std::string(TREZMO_SOURCE_DIR) + "/tests/engine/ui/fixtures/" + file);
}

Image* Sliced(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 size, Color color) {
    Image* img = MakeImage(name, parent, at, size, color);
    img->SetSprite(FixtureSprite("panel.svg"));
    img->SetType(Image::Type::Sliced);
    img->SetBorder({40, 40, 40, 40});
    return img;
}

Text* Label(const std::string& name, Transform& parent, glm::vec2 at, const std::string& text, Color color) {
    Text* t = MakeElement(name, parent, at, {600, 90})->gameObject().AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(60);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

class SurfaceCanvasTest : public UIFixture {};

TEST_F(SurfaceCanvasTest, CanvasShowsTheSamePixelsAsTheRenderersTextures) {
    GameObject* cam = CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(24, 28, 38));
    // Opaque, half-clear and small slices, labels plain and faded, an icon with clear corners,
    // solid and see-through fills, and a mask cutting a slice, a fill and a label.
    Image* panel = Sliced("Panel", canvas(), {0, 300}, {900, 700}, Color::FromBytes(40, 160, 150));
    Sliced("Glass", panel->transform(), {150, 150}, {500, 300}, Color(1, 1, 1, 0.5f));
    Sliced("Chip", panel->transform(), {-300, 250}, {130, 100}, Color::FromBytes(250, 90, 110)); // a small centre
    Label("Title", panel->transform(), {0, 250}, "Shop 250", Color::White());
    Text* faded = Label("Faded", panel->transform(), {0, -250}, "Faded 40", Color::FromBytes(250, 230, 90));
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.4f);
    Image* star = MakeImage("Star", panel->transform(), {-250, 0}, {160, 160}, Color::White());
    star->SetSprite(FixtureSprite("star.svg"));
    MakeImage("Badge", panel->transform(), {250, -120}, {220, 90}, Color::FromBytes(245, 130, 40));
    MakeImage("Shade", panel->transform(), {250, -60}, {300, 60}, Color(0, 0, 0, 0.35f));
    RectTransform* window = MakeElement("Window", canvas(), {0, -500}, {600, 300});
    window->gameObject().AddComponent<RectMask2D>();
    Sliced("Cut panel", *window, {200, 0}, {700, 260}, Color::FromBytes(120, 70, 200));
    MakeImage("Cut fill", *window, {-250, -100}, {300, 200}, Color::FromBytes(250, 90, 110));
    Label("Cut label", *window, {-200, 120}, "Clipped words", Color::White());

    const std::string direct = UiShotDir() + "/surface_canvas.png";
    ASSERT_TRUE(host().Screenshot(direct));
    World::Get().GetSubsystem<Renderer2D>().device().ResizeOutput(1080, 1921);
    ASSERT_FALSE(World::Get().GetSubsystem<Renderer2D>().device().drawsToSurface());
    const std::string copied = UiShotDir() + "/surface_canvas_copied.png";
    ASSERT_TRUE(host().Screenshot(copied));
    const Bitmap a = Bitmap::Load(direct), b = Bitmap::Load(copied);
    ASSERT_EQ(a.height(), 1920);
    ASSERT_EQ(b.height(), 1921);
    const render_test::PictureDifference diff = render_test::ComparePictures(a, b, 1); // the bar row is at the bottom
    EXPECT_EQ(diff.differing, 0) << "first at (" << diff.firstX << ", " << diff.firstY << "), worst difference "
                                 << diff.worst;
    // And both are the canvas: the badge is solid where nothing covers it, the mask leaves its outside alone.
    EXPECT_EQ(a.PackedAt(790, 1120), 0xf58228ffu) << "the badge";
    EXPECT_EQ(a.PackedAt(150, 460), 0x181c26ffu) << "left of the window the cut fill does not show";
}

} // namespace
} // namespace engine::test
