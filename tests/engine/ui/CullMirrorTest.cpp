// Images mirrored by a negative scale, and branches skipped whole when their rectangle is off screen.
#include "UIFixture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine::test {
namespace {

constexpr Color kBack = Color::FromBytes(10, 10, 10);

bool Near(Color a, Color b) {
    return std::abs(a.R8() - b.R8()) < 12 && std::abs(a.G8() - b.G8()) < 12 && std::abs(a.B8() - b.B8()) < 12;
}

class CullMirrorTest : public UIFixture {
protected:
    CullMirrorTest() {
        GameObject* cam = CreateGameObject("Main Camera");
        cam->AddComponent<Camera>()->SetBackgroundColor(kBack);
    }
    Bitmap Shoot(const std::string& name) {
        const std::string path = UiShotDir() + "/" + name + ".png";
        EXPECT_TRUE(host().Screenshot(path));
        return Bitmap::Load(path);
    }
};

struct MirrorCase {
    const char* name;
    glm::vec2 scale;
    Color topLeft;
};

class MirroredImage : public CullMirrorTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredImage, NegativeScaleMirrorsThePicture) {
    const MirrorCase& c = GetParam();
    Image* img = MakeImage("Quarters", canvas(), {0, 0}, {400, 400}, Color::White());
    img->SetSprite(std::make_shared<Sprite>("quarters.svg", std::string(TREZMO_SOURCE_DIR) +
                                                                "/tests/engine/ui/fixtures/quarters.svg"));
    img->transform().SetLocalScale({c.scale.x, c.scale.y, 1.0f});
    host().Step();
    const Bitmap shot = Shoot(std::string("mirror_") + c.name);
    // The square spans x 340..740 and y 760..1160 (rows counted from the bottom): (440, 1060) is its top-left quarter.
    EXPECT_TRUE(Near(shot.At(440, 1060), c.topLeft));
    EXPECT_TRUE(Near(shot.At(300, 1060), kBack)) << "nothing outside the rectangle";
}

INSTANTIATE_TEST_SUITE_P(Cases, MirroredImage,
                         ::testing::Values(MirrorCase{"Upright", {1, 1}, Color::FromBytes(255, 0, 0)},
                                           MirrorCase{"UpsideDown", {1, -1}, Color::FromBytes(0, 0, 255)},
                                           MirrorCase{"LeftRight", {-1, 1}, Color::FromBytes(0, 255, 0)},
                                           MirrorCase{"Both", {-1, -1}, Color::FromBytes(255, 255, 0)}),
                         [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

struct CullCase {
    const char* name;
    glm::vec2 parentAt; // the parent's place; its child always sits at the screen's centre
    bool culls;
    bool childShows;
    bool childHit; // a child outside its culling parent's rectangle breaks the promise: it is never hit
};

class CulledBranch : public CullMirrorTest, public ::testing::WithParamInterface<CullCase> {};

// The child sticks out of its parent on purpose: a branch that promised to stay inside its rectangle is
// skipped with everything below it once that rectangle is off screen, and hit tests skip it alike.
TEST_P(CulledBranch, OffScreenBranchIsNeitherDrawnNorHit) {
    const CullCase& c = GetParam();
    Image* parent = MakeImage("Parent", canvas(), c.parentAt, {200, 200}, Color::FromBytes(0, 200, 0));
    parent->GetComponent<RectTransform>()->SetCullsBranch(c.culls);
    Image* child = MakeImage("Child", parent->transform(), -c.parentAt, {100, 100}, Color::FromBytes(200, 0, 200));
    host().Step();
    const Bitmap shot = Shoot(std::string("cull_") + c.name);
    EXPECT_EQ(Near(shot.At(540, 960), Color::FromBytes(200, 0, 200)), c.childShows);
    const auto hits = m_EventSystem->RaycastAll({540.0f, 960.0f});
    EXPECT_EQ(!hits.empty() && hits.front().gameObject.get() == &child->gameObject(), c.childHit);
}

INSTANTIATE_TEST_SUITE_P(Cases, CulledBranch,
                         ::testing::Values(CullCase{"OffScreenNotCulling", {0, 2400}, false, true, true},
                                           CullCase{"OffScreenCulling", {0, 2400}, true, false, false},
                                           CullCase{"OnScreenCulling", {300, 0}, true, true, false},
                                           CullCase{"JustOffTheLeftEdge", {-650, 0}, true, false, false}),
                         [](const ::testing::TestParamInfo<CullCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
