// The damped smoothing step: it arrives, never overshoots, and stands still at the target.
#include "engine/base/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Feeds the smoothing step its own result 600 times, starting from a velocity of zero, and checks
// the path as well as the end. The caller holds the velocity between steps, so each moving value
// needs its own.
struct DampCase {
    float from, to, smoothTime, dt;
};

class SmoothDampSteps : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampSteps, ApproachWithoutPassingAndSettle) {
    const DampCase c = GetParam();
    float value = c.from;
    float velocity = 0.0f;
    float distance = std::abs(c.to - c.from);
    for (int step = 0; step < 600; ++step) {
        value = engine::SmoothDamp(value, c.to, velocity, c.smoothTime, c.dt);
        const float now = std::abs(c.to - value);
        ASSERT_LE(now, distance + 1e-6f) << "step " << step << " moved away";
        // The side to test depends on the direction: the case from 5 down to -3 must stay at or
        // above -3.
        ASSERT_TRUE(c.to >= c.from ? value <= c.to : value >= c.to) << "step " << step << " passed the target";
        distance = now;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmoothDampSteps,
                         ::testing::Values(DampCase{0.0f, 10.0f, 0.3f, 1.0f / 60.0f},
                                           DampCase{5.0f, -3.0f, 0.1f, 0.02f},
                                           DampCase{1.0f, 2.0f, 0.0f, 1.0f / 60.0f}, // smooth time floored
                                           DampCase{0.0f, 1.0f, 0.2f, 0.5f}));       // long frames

TEST(SmoothDamp, AZeroStepMovesNothingAndTheVectorFormWorksPerAxis) {
    float velocity = 0.0f;
    EXPECT_FLOAT_EQ(engine::SmoothDamp(3.0f, 7.0f, velocity, 0.3f, 0.0f), 3.0f);
    glm::vec3 v{0.0f};
    float vx = 0.0f;
    // x goes from 0 to 1 and must match the scalar form, y starts at its target and must stay
    // there, and z has to rise from -2.
    const glm::vec3 out = engine::SmoothDamp({0, 4, -2}, {1, 4, 2}, v, 0.3f, 0.02f);
    EXPECT_FLOAT_EQ(out.x, engine::SmoothDamp(0.0f, 1.0f, vx, 0.3f, 0.02f));
    EXPECT_FLOAT_EQ(out.y, 4.0f);
    EXPECT_GT(out.z, -2.0f);
}

} // namespace
