// A test canvas over a small world, shot offscreen to PNG: the UI draws over the world, in sibling order,
// with text, sprites, slices, fills, group alpha, rotation and the button's pressed tint.
#include "UIFixture.h"

#include "engine/input/InputInjector.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>

namespace engine::test {
namespace {

// Builds world sprites and a canvas, saves one frame as a PNG, loads it again and compares chosen
// pixels with the colours expected there. Flat areas are probed at single points with Near, while
// text is judged by CountInk, which needs no exact letter shapes. The scene must be complete and
// the button held before the step that precedes the screenshot. Probe positions are screen pixels
// with y counted from the bottom, worked out from the layout on a 1080 by 1920 screen whose centre
// is (540, 960).
std::shared_ptr<Sprite> FixtureSprite(const std::string& file) {
    return std::make_shared<Sprite>(file, std::string(TREZMO_SOURCE_DIR) + "/tests/engine/ui/fixtures/" + file);
}

::testing::AssertionResult Near(Color actual, Color expected, int tolerance = 4) {
    // Red, green and blue are compared one by one, so a large error in one channel is not averaged
    // away; alpha takes no part.
    const int d[3] = {actual.R8() - expected.R8(), actual.G8() - expected.G8(), actual.B8() - expected.B8()};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure() << "got (" << int(actual.R8()) << ", " << int(actual.G8()) << ", "
                                                 << int(actual.B8()) << ") expected (" << int(expected.R8()) << ", "
                                                 << int(expected.G8()) << ", " << int(expected.B8()) << ")";
    return ::testing::AssertionSuccess();
}

// Pixels in the screen rectangle whose colour is far from `background`.
int CountInk(const Bitmap& b, const Rect& r, Color background) {
    // The rectangle is cut to whole pixels with its far edges left out, and it must lie inside the
    // bitmap. The wide tolerance of 40 keeps faint letter edges from counting as ink.
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (!Near(b.At(x, y), background, 40)) ++n;
    return n;
}

// These four colours differ by far more than Near's default tolerance of 4, so a probe cannot take
// one layer for another.
constexpr Color kWorld = Color::FromBytes(24, 28, 38);
constexpr Color kPanel = Color::FromBytes(40, 160, 150);
constexpr Color kButton = Color::FromBytes(245, 130, 40);
constexpr Color kBar = Color::FromBytes(120, 70, 200);

class CanvasShotTest : public UIFixture {};

TEST_F(CanvasShotTest, CanvasWithTextImagesButtonAndPanelDrawsOverTheWorld) {
    GameObject* cam = CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f); // 100 px per unit
    camera->SetBackgroundColor(kWorld);
    // Stays at the origin, which is the screen's centre, so the panel has a star to cover. If the
    // world were drawn last, the star would show through at (540, 900).
    GameObject* under = CreateGameObject("Under the panel");
    under->AddComponent<SpriteRenderer>()->SetSprite(FixtureSprite("star.svg"));
    GameObject* beside = CreateGameObject("Beside the UI");
    // At 100 px per unit, x is 540 - 400 = 140 and y is 960 - 500 = 460, left of and below the
    // panel.
    beside->transform().SetPosition({-4.0f, -5.0f, 0.0f}); // screen (140, 460)
    beside->AddComponent<SpriteRenderer>()->SetSprite(FixtureSprite("star.svg"));

    // Centred on (540, 1060), it spans x 120 to 960 and y 560 to 1560. The probe at (123, 563) is
    // therefore just inside its corner, and (125, 1060) just inside its left edge.
    Image* panel = MakeImage("Panel", canvas(), {0, 100}, {840, 1000}, kPanel);
    panel->SetSprite(FixtureSprite("panel.svg"));
    panel->SetType(Image::Type::Sliced);
    panel->SetBorder({40, 40, 40, 40});
    Text* title = MakeElement("Title", panel->transform(), {0, 380}, {760, 140})->gameObject().AddComponent<Text>();
    title->SetText("Trezmo");
    title->SetFontSize(96);
    title->SetFontStyle(Text::FontStyle::Bold);
    title->SetColor(Color::White());
    title->SetAlignment(TextAnchor::MiddleCenter);
    Text* body = MakeElement("Body", panel->transform(), {0, 150}, {720, 260})->gameObject().AddComponent<Text>();
    body->SetText("Paint every floor tile. Swipe to slide until a wall stops you; mind the spikes!");
    body->SetFontSize(44);
    body->SetColor(Color::FromBytes(235, 245, 240));
    Image* icon = MakeImage("Icon", panel->transform(), {-250, -80}, {220, 160}, Color::White());
    icon->SetSprite(FixtureSprite("star.svg"));
    icon->SetPreserveAspect(true);
    Image* bar = MakeImage("Bar", panel->transform(), {100, -80}, {360, 50}, Color::FromBytes(20, 40, 40));
    Image* fill = MakeImage("Fill", bar->transform(), {0, 0}, {360, 50}, kBar);
    fill->SetType(Image::Type::Filled);
    // The bar runs from x 460 to 820, so 0.6 of its 360 fills up to x 676: the probe at 500 is
    // filled and the one at 800 is not.
    fill->SetFillAmount(0.6f);
    Image* pie = MakeImage("Pie", panel->transform(), {250, -250}, {160, 160}, kBar);
    pie->SetType(Image::Type::Filled);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillAmount(0.75f);
    // Starts the pie at the top; three quarters clockwise from there leave the upper left open.
    // Its centre is (790, 810), and the probes lie 40 px from it on each axis.
    pie->SetFillOrigin(2);
    Button* play = MakeButton("Play", panel->transform(), {-60, -360}, {460, 150});
    auto* playImage = play->GetComponent<Image>();
    playImage->SetSprite(FixtureSprite("panel.svg"));
    playImage->SetType(Image::Type::Sliced);
    playImage->SetBorder({40, 40, 40, 40});
    playImage->SetColor(kButton);
    Text* label = MakeElement("Label", play->transform(), {0, 0}, {460, 150})->gameObject().AddComponent<Text>();
    label->SetText("Play");
    label->SetFontSize(64);
    label->SetColor(Color::White());
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The label is as large as the button and lies over it, so it steps aside to let the touch
    // land on the button's own image.
    label->SetRaycastTarget(false);
    Image* tilted = MakeImage("Tilted", canvas(), {380, -820}, {160, 60}, Color::FromBytes(250, 90, 110));
    tilted->transform().SetLocalRotation(30.0f);
    Image* faded = MakeImage("Faded", canvas(), {-380, -820}, {160, 160}, Color::White());
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    // The button is held down while the shot is taken, so it shows its pressed tint.
    InputInjector::TouchDown(CenterOf(*play) + glm::vec2(-180, 40));
    host().Step();
    const std::string path = UiShotDir() + "/ui_canvas.png";
    ASSERT_TRUE(host().Screenshot(path));
    const Bitmap shot = Bitmap::Load(path);
    // The probes are absolute pixel positions, so a shot of another size ends the test before they
    // are read.
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);

    EXPECT_TRUE(Near(shot.At(1000, 1800), kWorld)) << "no UI there: the camera's background";
    EXPECT_TRUE(Near(shot.At(140, 460), Color::FromBytes(255, 210, 63))) << "a world star beside the UI";
    EXPECT_TRUE(Near(shot.At(540, 900), kPanel)) << "the panel covers the world star under it";
    EXPECT_TRUE(Near(shot.At(123, 563), kWorld)) << "the panel's rounded corner leaves the world showing";
    EXPECT_TRUE(Near(shot.At(125, 1060), kPanel)) << "its straight edge does not";
    EXPECT_GT(CountInk(shot, title->screenRect(), kPanel), 4000) << "the title's letters";
    EXPECT_GT(CountInk(shot, body->screenRect(), kPanel), 8000) << "the wrapped body text";
    EXPECT_GE(body->shownLineCount(), 3);
    EXPECT_TRUE(Near(shot.At(290, 985), Color::FromBytes(255, 210, 63))) << "the icon's star";
    EXPECT_TRUE(Near(shot.At(500, 980), kBar)) << "the filled part of the bar";
    EXPECT_TRUE(Near(shot.At(800, 980), Color::FromBytes(20, 40, 40))) << "the rest of the bar";
    EXPECT_TRUE(Near(shot.At(830, 850), kBar)) << "the pie, clockwise from the top: upper right";
    EXPECT_TRUE(Near(shot.At(750, 770), kBar)) << "lower left";
    EXPECT_TRUE(Near(shot.At(750, 850), kPanel)) << "the quarter it leaves open, upper left";
    // The tint multiplies the image's own colour, so the expected value is a product and not
    // pressedColor itself.
    const Color pressed = kButton * play->colors().pressedColor;
    EXPECT_TRUE(Near(shot.At(300, 700), pressed)) << "the held button shows its pressed tint";
    EXPECT_GT(CountInk(shot, label->screenRect(), pressed), 1500) << "the button's label";
    EXPECT_TRUE(Near(shot.At(920, 140), Color::FromBytes(250, 90, 110))) << "the tilted bar's centre";
    // The point is 70 left of the centre, inside the 160 by 60 bar if it were level. Turned by 30
    // degrees, it lies 70 * sin 30 = 35 off the bar's long axis, beyond the half height of 30.
    EXPECT_TRUE(Near(shot.At(850, 140), kWorld)) << "its corner turned away";
    EXPECT_TRUE(Near(shot.At(160, 140), Color::Lerp(kWorld, Color::White(), 0.5f), 5)) << "half alpha";
    // Lets go of the injected touch, so that the press does not outlast the test.
    InputInjector::TouchUp(CenterOf(*play));
    host().Step();
}

} // namespace
} // namespace engine::test
