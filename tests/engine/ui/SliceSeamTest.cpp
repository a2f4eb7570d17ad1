// Nine-sliced images drawn at the canvas scales of real phones and tablets: the slices meet exactly, so no
// pixel of the card between its rounded corners shows the background through a seam.
#include "UIFixture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {
namespace {

constexpr Color kBackground = Color::FromBytes(10, 12, 20);
constexpr Color kCard = Color::FromBytes(70, 150, 220);
constexpr float kBorder = 40.0f; // of the fixture's 120-pixel card, whose corners are rounded by 36
constexpr float kRadius = 36.0f;

struct Screen {
    int width, height;
};

std::string Name(const ::testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class SliceSeams : public UIFixture, public ::testing::WithParamInterface<Screen> {
protected:
    SliceSeams() : UIFixture(Def()) {}
    static TestHostDef Def() {
        TestHostDef def;
        def.screenWidth = GetParam().width;
        def.screenHeight = GetParam().height;
        return def;
    }
};

// The pixel lies inside the card's shape, at least `margin` pixels from its outline.
bool InsideCard(const Rect& r, float radius, float x, float y, float margin) {
    if (x < r.x + margin || y < r.y + margin || x > r.x + r.width - margin || y > r.y + r.height - margin)
        return false;
    const float cx = std::clamp(x, r.x + radius, r.x + r.width - radius);
    const float cy = std::clamp(y, r.y + radius, r.y + r.height - radius);
    return std::hypot(x - cx, y - cy) <= radius - margin;
}

TEST_P(SliceSeams, SlicedCardsHaveNoSeamPixelAtTheCanvasScale) {
    // Landscape screens fit the canvas's height, as the game's canvases do, so the cards stay on screen.
    m_Scaler->SetMatchWidthOrHeight(GetParam().width > GetParam().height ? 1.0f : 0.0f);
    Image* backdrop = MakeImage("Backdrop", canvas(), {0, 0}, {4000, 4000}, kBackground);
    backdrop->SetRaycastTarget(false);
    auto sprite = std::make_shared<Sprite>(
        "panel.svg", std::string(TREZMO_SOURCE_DIR) + "/tests/engine/ui/fixtures/panel.svg");
    // Sizes and places in reference units that land between pixels at most scales.
    struct Placed {
        glm::vec2 at, size;
    };
    const Placed cards[] = {{{-250.3f, 600.7f}, {420.0f, 170.0f}}, {{200.5f, 590.2f}, {333.0f, 125.0f}},
                            {{0.0f, 100.0f}, {901.0f, 661.0f}},    {{-300.1f, -500.6f}, {143.0f, 143.0f}},
                            {{180.9f, -420.4f}, {511.0f, 311.0f}}};
    std::vector<Image*> images;
    for (const Placed& p : cards) {
        Image* card = MakeImage("Card", canvas(), p.at, p.size, kCard);
        card->SetSprite(sprite);
        card->SetType(Image::Type::Sliced);
        card->SetBorder(glm::vec4(kBorder));
        images.push_back(card);
    }
    host().Step();
    const std::string path = UiShotDir() + "/slice_seams_" + std::to_string(GetParam().width) + "x" +
                             std::to_string(GetParam().height) + ".png";
    ASSERT_TRUE(host().Screenshot(path));
    const Bitmap shot = Bitmap::Load(path);
    ASSERT_EQ(shot.width(), GetParam().width);

    const float scale = m_Scaler->ScaleFactorFor({GetParam().width, GetParam().height});
    for (Image* card : images) {
        const Rect r = dynamic_cast<RectTransform&>(card->transform()).worldRect();
        int seams = 0, checked = 0;
        std::string first;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height) + 1; ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width) + 1; ++x) {
                // Pixel centres well inside the shape; the anti-aliased outline is left out.
                if (!InsideCard(r, kRadius * scale, x + 0.5f, y + 0.5f, 1.5f)) continue;
                if (x < 0 || y < 0 || x >= GetParam().width || y >= GetParam().height) continue;
                ++checked;
                const Color c = shot.At(x, y);
                const int d = std::abs(c.R8() - kCard.R8()) + std::abs(c.G8() - kCard.G8()) +
                              std::abs(c.B8() - kCard.B8());
                if (d <= 12) continue;
                if (seams++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is (" + std::to_string(c.R8()) +
                            ", " + std::to_string(c.G8()) + ", " + std::to_string(c.B8()) + ")";
            }
        EXPECT_GT(checked, 0);
        EXPECT_EQ(seams, 0) << "card at screen (" << r.x << ", " << r.y << ") size " << r.width << " x " << r.height
                            << ": first seam pixel " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Image, SliceSeams,
                         ::testing::Values(Screen{720, 1280}, Screen{1080, 1920}, Screen{1080, 2400},
                                           Screen{1080, 2340}, Screen{1440, 3200}, Screen{768, 1024}, Screen{540, 960},
                                           Screen{1920, 1080}),
                         Name);

// One pill on a 3:4 screen, its middle row and column read through.
TestHostDef ThreeByFour() {
    TestHostDef def;
    def.screenWidth = 768;
    def.screenHeight = 1024;
    return def;
}

class SliceSeam : public UIFixture {
protected:
    SliceSeam() : UIFixture(ThreeByFour()) {}
};

TEST_F(SliceSeam, ASlicedImageAtAFractionalScaleHasNoSeams) {
    CreateGameObject("Main Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
    m_Scaler->SetMatchWidthOrHeight(1.0f); // 1024 / 1920: borders of 50 land 26.7 pixels in
    Image* img = MakeImage("Pill", canvas(), {0, 0}, {440, 140}, Color::White());
    img->SetSprite(std::make_shared<Sprite>("panel.svg", std::string(TREZMO_SOURCE_DIR) + "/tests/engine/ui/fixtures/panel.svg"));
    img->SetType(Image::Type::Sliced);
    img->SetBorder({50, 50, 50, 50});
    host().Step();
    const std::string path = UiShotDir() + "/slice_seam.png";
    ASSERT_TRUE(host().Screenshot(path));
    const Bitmap shot = Bitmap::Load(path);
    const Rect r = img->screenRect();
    const int midY = static_cast<int>(r.y + r.height * 0.5f), midX = static_cast<int>(r.x + r.width * 0.5f);
    // Rows and columns through the middle, away from the rounded corners, are white all along.
    for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x)
        ASSERT_GT(shot.At(x, midY).R8(), 240) << "column " << x;
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y)
        ASSERT_GT(shot.At(midX, y).R8(), 240) << "row " << y;
}

} // namespace
} // namespace engine::test
