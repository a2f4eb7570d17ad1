// Trails record positions as the object moves, forget them after their time, and fade once stopped.
#include "WorldRenderFixture.h"

#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"

namespace engine::test {
namespace {

class TrailTest : public WorldRenderFixture {
protected:
    void SetUp() override {
        WorldRenderFixture::SetUp();
        m_Runner = CreateGameObject("Runner");
        m_Trail = m_Runner->AddComponent<TrailRenderer>();
        m_Trail->SetTime(0.5f);
        m_Trail->SetMinVertexDistance(0.1f);
    }
    // Moves the runner `dx` per frame for `frames` frames.
    void Run(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            m_Runner->transform().Translate({dx, 0.0f, 0.0f});
            m_World.Frame();
        }
    }
    GameObject* m_Runner = nullptr;
    TrailRenderer* m_Trail = nullptr;
};

TEST_F(TrailTest, PointsFollowMovesOfAtLeastTheMinimumDistance) {
    Run(0.2f, 5);
    EXPECT_EQ(m_Trail->positionCount(), 5);
    EXPECT_NEAR(m_Trail->GetPosition(4).x, 1.0f, 1e-4f);
    Run(0.01f, 5);  // small steps add nothing until they sum past 0.1
    EXPECT_EQ(m_Trail->positionCount(), 5);
    Run(0.06f, 2);
    EXPECT_EQ(m_Trail->positionCount(), 6);
}

TEST_F(TrailTest, PointsExpireAfterTheTrailTime) {
    Run(0.2f, 10);  // 10 frames: the first point is 9/60 s old
    EXPECT_EQ(m_Trail->positionCount(), 10);
    Run(0.0f, 24);  // standing still: the newest point is 24/60 = 0.4 s old, the oldest 0.55 s
    EXPECT_LT(m_Trail->positionCount(), 10);
    EXPECT_GT(m_Trail->positionCount(), 0);
    Run(0.0f, 7);
    // Only the point at the standing object itself is left: nothing to draw a ribbon through.
    ASSERT_EQ(m_Trail->positionCount(), 1);
    EXPECT_NEAR(m_Trail->GetPosition(0).x, 2.0f, 1e-4f);
}

TEST_F(TrailTest, StoppedTrailRecordsNothingAndClearEmptiesIt) {
    Run(0.2f, 3);
    m_Trail->SetEmitting(false);
    Run(0.2f, 3);
    EXPECT_EQ(m_Trail->positionCount(), 3);
    m_Trail->Clear();
    EXPECT_EQ(m_Trail->positionCount(), 0);
    m_Trail->SetEmitting(true);
    Run(0.2f, 1);
    EXPECT_NEAR(m_Trail->GetPosition(0).x, 1.4f, 1e-4f);
}

TEST_F(TrailTest, TimeScaleZeroFreezesTheTrail) {
    Run(0.2f, 3);
    Time::SetTimeScale(0.0f);
    Run(0.0f, 120);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(m_Trail->positionCount(), 3);
}

} // namespace
} // namespace engine::test
