// Keyframed curves: Hermite values between keys, held ends, and curves used as a tween's ease.
#include "engine/base/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float at;
    float expected;
};

class CurveValue : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValue, MatchesTheHermiteSpline) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().at), GetParam().expected, 1e-5f);
}

const float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValue,
    ::testing::Values(
        // Flat tangents: the smoothstep 3s^2 - 2s^3.
        CurveCase{"FlatQuarter", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.25f, 0.15625f},
        CurveCase{"LinearKeepsSlope", AnimationCurve::Linear(0.f, 2.f, 2.f, 6.f), 0.5f, 3.f},
        // Steep tangents lift the first quarter well above the straight line's 0.25.
        CurveCase{"TangentsBendTheSegment",
                  AnimationCurve({Keyframe{0.f, 0.f, 0.f, 3.f}, Keyframe{1.f, 1.f, 3.f, 0.f}}), 0.25f, 0.4375f},
        CurveCase{"OutTangentPulls", AnimationCurve({Keyframe{0.f, 0.f, 0.f, 3.f}, Keyframe{1.f, 1.f, 0.f, 0.f}}),
                  0.5f, 0.875f},
        // A segment twice as long scales the tangent's pull with it.
        CurveCase{"LongSegment", AnimationCurve({Keyframe{0.f, 0.f, 0.f, 1.f}, Keyframe{2.f, 0.f, 0.f, 0.f}}), 1.f,
                  0.25f},
        CurveCase{"HeldBeforeFirstKey", AnimationCurve::Linear(1.f, 4.f, 2.f, 8.f), 0.f, 4.f},
        CurveCase{"HeldAfterLastKey", AnimationCurve::Linear(1.f, 4.f, 2.f, 8.f), 5.f, 8.f},
        CurveCase{"InfiniteTangentSteps",
                  AnimationCurve({Keyframe{0.f, 1.f, 0.f, kInf}, Keyframe{1.f, 5.f, 0.f, 0.f}}), 0.9f, 1.f},
        CurveCase{"Empty", AnimationCurve(), 0.5f, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, KeysStaySortedAndSharedTimesReplace) {
    AnimationCurve c;
    c.AddKey({1.f, 10.f, 0.f, 0.f});
    c.AddKey({0.f, 0.f, 0.f, 0.f});
    c.AddKey({1.f, 20.f, 0.f, 0.f});
    c.AddKey({std::numeric_limits<float>::quiet_NaN(), 1.f, 0.f, 0.f});
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 0.f);
    EXPECT_EQ(c.keys()[1].value, 20.f);
}

// A tween eased by a curve follows the curve across its keys' time span, overshoot included.
TEST(AnimationCurveEase, TweenFollowsTheCurveOverItsSpan) {
    engine::TweenManager tweens;
    glm::vec2 pos(0.f, 1200.f);
    AnimationCurve overshoot({Keyframe{0.f, 0.f, 0.f, 0.f}, Keyframe{1.f, 1.1f, 0.f, 0.f}, Keyframe{2.f, 1.f, 0.f, 0.f}});
    tweens.To([&] { return pos; }, [&](const glm::vec2& v) { pos = v; }, glm::vec2(0.f), 0.5f).SetEase(overshoot);
    tweens.Advance(0.125f, 0.125f);  // curve time 0.5: smoothstep 0.5 of 1.1
    EXPECT_NEAR(pos.y, 1200.f - 1200.f * 0.55f, 1e-3f);
    tweens.Advance(0.125f, 0.125f);  // curve time 1: past the end value
    EXPECT_NEAR(pos.y, -120.f, 1e-3f);
    tweens.Advance(0.25f, 0.25f);
    EXPECT_EQ(pos.y, 0.f);
}

TEST(AnimationCurveEase, EmptyCurveIsRefusedAndTheEaseStays) {
    engine::Log::ClearCaptured();
    engine::TweenManager tweens;
    float v = 0.f;
    tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).SetEase(AnimationCurve());
    EXPECT_TRUE(engine::Log::Contains("without keys", engine::LogLevel::Warning));
    tweens.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

} // namespace
