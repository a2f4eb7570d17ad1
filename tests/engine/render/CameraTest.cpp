// The camera maps world and screen both ways, follows its transform, and the main one is chosen by tag.
#include "WorldRenderFixture.h"

namespace engine::test {
namespace {

struct MappingCase {
    glm::vec2 cameraPosition;
    float orthographicSize;
    glm::vec3 world;
    glm::vec3 screen;
};

class CameraMappingTest : public WorldRenderFixture, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(CameraMappingTest, WorldAndScreenPointsMapBothWays) {
    const MappingCase c = GetParam();
    m_Camera->transform().SetPosition({c.cameraPosition.x, c.cameraPosition.y, -10.0f});
    m_Camera->SetOrthographicSize(c.orthographicSize);
    const glm::vec3 s = m_Camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_FLOAT_EQ(s.z, c.world.z);
    const glm::vec3 w = m_Camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMappingTest,
    ::testing::Values(MappingCase{{0, 0}, 5.0f, {0, 0, 0}, {540, 960, 0}},
                      // Size 5 shows 10 units over 1920 px (192 px per unit) and 5.625 units across.
                      MappingCase{{0, 0}, 5.0f, {-2.8125f, -5.0f, 0}, {0, 0, 0}},
                      MappingCase{{0, 0}, 5.0f, {2.8125f, 5.0f, 1}, {1080, 1920, 1}},
                      MappingCase{{3, -2}, 9.6f, {4, -1, 0}, {640, 1060, 0}},
                      MappingCase{{0, 0}, 9.6f, {0, 1, 0}, {540, 1060, 0}}));

TEST_F(WorldRenderFixture, MovingTheCameraTransformShiftsThePicture) {
    // A shake moves the camera's transform; the picture must follow it the other way.
    AddSprite("Red", "sprites/red_square.svg", {0.0f, 0.0f});
    m_Camera->transform().SetPosition({0.3f, -0.2f, 0.0f});
    const Bitmap shot = Shoot("camera_moved");
    // The square now spans x 460..560 and y 930..1030.
    EXPECT_TRUE(ColorNear(shot.At(465, 1025), Color::Red()));
    EXPECT_TRUE(ColorNear(shot.At(570, 980), kBackground));
    EXPECT_TRUE(ColorNear(shot.At(500, 925), kBackground));
}

TEST_F(WorldRenderFixture, MainCameraPrefersTheTagThenCreationOrder) {
    EXPECT_EQ(Camera::main(), m_Camera);
    GameObject* other = CreateGameObject("Other Camera");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), m_Camera);
    m_Camera->gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), m_Camera) << "no tag anywhere: the first camera made";
    other->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), second);
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), m_Camera);
    Destroy(&m_Camera->gameObject());
    m_World.Frame();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(WorldRenderFixture, OrthographicSizeMustBePositive) {
    m_Camera->SetOrthographicSize(0.0f);
    EXPECT_FLOAT_EQ(m_Camera->orthographicSize(), 9.6f);
    EXPECT_TRUE(Log::Contains("orthographic size must be positive", LogLevel::Warning));
}

} // namespace
} // namespace engine::test
