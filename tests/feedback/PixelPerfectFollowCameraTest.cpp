// The pixel-perfect follow camera: its size for the screen, snapping to art pixels with ties to the even one,
// sub-pixel moves that do not move it, freezing while tracking is off, and its guards on zoom and pixel size.
#include "feedback/PixelPerfectFollowCamera.h"

#include "engine/host/TestHost.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Kelvo::Trezmo::PixelPerfectFollowCamera;

// A 1080 x 1920 screen at 16 art pixels a unit: half the width is 33.75 units, half the height 60.
constexpr float kHalfW = 1080.0f / 16.0f * 0.5f;
constexpr float kHalfH = 1920.0f / 16.0f * 0.5f;

// Sets up a target and a camera that follows it. SetUp only registers the scene; a test calls Load
// with the target's starting place and steps the host so that the follower runs. The accessors
// dereference what they find unchecked, so they may be used only after Load.
class FollowCamera : public ::testing::Test {
protected:
    void SetUp() override {
        m_Host.emplace();
        engine::SceneManager::ClearBuildList();
        // The builder runs at each load and captures nothing. It reads the target's place from the
        // static s_Start, which Load has to set before it loads the scene.
        engine::SceneManager::AddToBuildList("CameraTest", [](engine::Scene&) {
            engine::GameObject* target = engine::CreateGameObject("Target");
            target->transform().SetPosition(s_Start);
            engine::GameObject* go = engine::CreateGameObject("Camera");
            go->transform().SetPosition({0.0f, 0.0f, -10.0f});
            go->AddComponent<engine::Camera>();
            auto* follow = go->AddComponent<PixelPerfectFollowCamera>();
            follow->m_target = engine::Ref<engine::Transform>(&target->transform());
        });
    }
    void TearDown() override {
        m_Host.reset();
        engine::SceneManager::ClearBuildList();
    }
    void Load(glm::vec3 targetAt) {
        s_Start = targetAt;
        ASSERT_TRUE(m_Host->LoadScene("CameraTest"));
    }
    PixelPerfectFollowCamera& Follow() { return *engine::FindObjectOfType<PixelPerfectFollowCamera>(); }
    engine::Camera& Cam() { return *engine::FindObjectOfType<engine::Camera>(); }
    engine::Transform& Target() { return m_Host->Find("Target")->transform(); }
    glm::vec3 CameraAt() { return Cam().transform().position(); }

    static inline glm::vec3 s_Start{0.0f};
    std::optional<engine::TestHost> m_Host;
};

TEST_F(FollowCamera, SizesTheCameraToSixtyForA1920PixelScreenAtSixteenPixelsAUnit) {
    Load({0.0f, 0.0f, 0.0f});
    m_Host->StepSeconds(1.0);
    EXPECT_NEAR(Cam().orthographicSize(), kHalfH, 0.01f);
    EXPECT_FLOAT_EQ(Follow().gridSize(), 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(Follow().zDistance(), -10.0f);
}

TEST_F(FollowCamera, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float in, out;
    };
    // The negative halves tell this rounding from the common ones: -2.5 goes to -2 where rounding
    // away from zero gives -3, and -1.5 goes to -2 where rounding up gives -1.
    const Case cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {-1.5f, -2.0f},
                          {2.4f, 2.0f}, {2.6f, 3.0f}, {-0.4f, 0.0f}};
    for (const Case& c : cases) {
        const glm::vec3 r = PixelPerfectFollowCamera::RoundVector3({c.in, c.in, c.in});
        EXPECT_EQ(r, glm::vec3(c.out)) << c.in;
    }
}

TEST_F(FollowCamera, SnapsTheScreenCornerToWholeArtPixelsWithTiesToTheEvenOne) {
    // The target sits so that the screen's corner is 2.5 (or 3.5) art pixels past a whole unit.
    struct Case {
        float offsetPixels, snappedPixels;
    };
    // The corner is the camera's place less half the screen. For 2.5 the target's x is 33.75 +
    // 0.15625 = 33.90625, the corner snaps from 2.5 to 2 pixels and the camera lands at 33.875.
    // These values are exact in binary, so the ties are true ties.
    for (const Case& c : {Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{2.25f, 2.0f}}) {
        Load({kHalfW + c.offsetPixels / 16.0f, kHalfH + c.offsetPixels / 16.0f, 0.0f});
        m_Host->Step(3);
        EXPECT_FLOAT_EQ(CameraAt().x, kHalfW + c.snappedPixels / 16.0f) << c.offsetPixels;
        EXPECT_FLOAT_EQ(CameraAt().y, kHalfH + c.snappedPixels / 16.0f) << c.offsetPixels;
        EXPECT_FLOAT_EQ(CameraAt().z, -10.0f);
    }
}

TEST_F(FollowCamera, ATargetMovingLessThanAnArtPixelLeavesTheCameraUntilTheSmoothedPlaceCrossesOne) {
    // This place puts the screen's corner exactly on zero, so the offsets below are the whole
    // distance from an art pixel.
    Load({kHalfW, kHalfH, 0.0f});
    m_Host->Step(2);
    const glm::vec3 rest = CameraAt();
    Target().SetPosition({kHalfW + 0.4f / 16.0f, kHalfH, 0.0f});
    m_Host->StepSeconds(1.0);
    EXPECT_EQ(CameraAt(), rest);
    Target().SetPosition({kHalfW + 0.6f / 16.0f, kHalfH, 0.0f});
    // A full second lets the smoothed place come close to the target. At 0.6 of a pixel it has
    // passed the half, so the camera moves one whole pixel, 0.0625 units, while 0.4 rounded back
    // to none.
    m_Host->StepSeconds(1.0);
    EXPECT_FLOAT_EQ(CameraAt().x, kHalfW + 1.0f / 16.0f);
}

TEST_F(FollowCamera, TrackingOffFreezesTheCameraWhileTheTargetMovesOn) {
    Load({0.0f, 0.0f, 0.0f});
    m_Host->StepSeconds(0.5);
    Follow().DisableTracking();
    const glm::vec3 frozenAt = CameraAt();
    const float frozenSize = Cam().orthographicSize();
    // The smoothed place is held to the same freeze as the camera, so it must not creep towards
    // the target while tracking is off.
    const glm::vec3 smoothed = Follow().smoothedPosition();
    Target().SetPosition({5.0f, -3.0f, 0.0f});
    m_Host->StepSeconds(1.0);
    EXPECT_EQ(CameraAt(), frozenAt);
    EXPECT_EQ(Cam().orthographicSize(), frozenSize);
    EXPECT_EQ(Follow().smoothedPosition(), smoothed);
    Follow().EnableTracking();
    m_Host->StepSeconds(1.0);
    // The camera stands on the pixel grid and not on the target itself, so it is allowed to be one
    // art pixel away.
    EXPECT_NEAR(CameraAt().x, 5.0f, 1.0f / 16.0f);
    EXPECT_NEAR(CameraAt().y, -3.0f, 1.0f / 16.0f);
}

TEST_F(FollowCamera, AZeroZoomOrPixelSizeIsReplacedAndStoredBack) {
    Load({0.0f, 0.0f, 0.0f});
    Follow().m_zoom = 0.0f;
    Follow().m_pixelsPerUnit = 0;
    // Called directly, without a step, because the guards act inside this call and write the
    // corrected values back to the fields. The grid size is one unit over the pixel count, so it
    // becomes 1 / 1 here and the tiny zoom does not affect it.
    Follow().MakeCameraPixelPerfect();
    EXPECT_FLOAT_EQ(Follow().m_zoom, 0.01f);
    EXPECT_EQ(Follow().m_pixelsPerUnit, 1);
    EXPECT_FLOAT_EQ(Follow().gridSize(), 1.0f);
}

} // namespace
