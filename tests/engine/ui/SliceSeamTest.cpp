// A sliced image drawn at a scale that puts its slice edges between pixels is solid inside: no seams.
#include "UIFixture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine::test {
namespace {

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
