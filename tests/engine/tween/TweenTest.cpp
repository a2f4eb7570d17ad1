// Value tweens on plain accessors: eases, delay, loops, completion, killing and bad settings.
#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenManager;

// A manager of its own and one float to tween, advanced in exact binary steps.
struct TweenFixture : ::testing::Test {
    TweenManager tweens;
    float value = 0.f;

    // Leaves the default ease in place; tests that need proportional values set Linear themselves.
    Tween ToValue(float end, float duration) {
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Passes the same step as game time and real time. Steps of 0.125 add up exactly, so tests can
    // land precisely on the end of a tween or loop.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0.f; t < seconds; t += step) tweens.Advance(step, step);
    }
};

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    ToValue(1.f, 1.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);  // out-quad: 1 - (1 - t)^2 at t = 0.5
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 1.f);
}

// Pairs an ease with its value at half time, where the curves differ clearly and the results are
// easy to work out by hand.
struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseAtHalf : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtHalf, ShapesProgress) {
    EXPECT_NEAR(engine::EvaluateEase(GetParam().ease, 0.5f), GetParam().atHalf, 1e-4f);
    // Whatever the shape between, the ends must be exactly 0 and 1, or a tween would not start and
    // finish on its own values.
    EXPECT_EQ(engine::EvaluateEase(GetParam().ease, 0.f), 0.f);
    EXPECT_EQ(engine::EvaluateEase(GetParam().ease, 1.f), 1.f);
}

// The back eases leave the 0 to 1 range on purpose, so results must not be clamped. InExpo at half
// time is 2^(10 x 0.5 - 10) = 2^-5 = 0.03125. The case names come from EaseName, which has to give
// distinct identifiers.
INSTANTIATE_TEST_SUITE_P(Eases, EaseAtHalf,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InCubic, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutSine, 0.70710677f}, EaseCase{Ease::InBack, -0.0876975f},
                                           EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::OutBounce, 0.765625f},
                                           EaseCase{Ease::InExpo, 0.03125f}),
                         [](const auto& info) { return std::string(engine::EaseName(info.param.ease)); });

TEST_F(TweenFixture, DelayWaitsAndReadsTheStartWhenItEnds) {
    Tween t = ToValue(20.f, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(value, 0.f);
    value = 10.f;  // changed during the delay: the tween starts from here
    // The delay is used up exactly here and no time is left over, so the tween has its start value
    // but has not moved.
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 10.f);
    // Half of the way from the 10 read after the delay to 20; starting from the original 0 would
    // give 10.
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 15.f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenFixture, EndlessLoopRestartsFromItsBeginning) {
    int completions = 0;
    Tween t = ToValue(1.f, 1.f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completions; });
    // The 0.25 s beyond the first loop carries on from the start value 0 rather than from the end.
    Run(1.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // 3.5 s in total makes three finished loops and half of a fourth. Finished loops are counted,
    // but OnComplete stays silent as long as the tween has no end.
    Run(2.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(t.completedLoops(), 3);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenFixture, CountedLoopsEndOnTheEndValueAndCompleteOnce) {
    int completions = 0;
    int updates = 0;
    Tween t = ToValue(4.f, 0.5f).SetLoops(3).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    // Three loops of 0.5 s last 1.5 s, so one more loop is still running at this point.
    Run(1.25f);
    EXPECT_TRUE(t.IsPlaying());
    Run(0.25f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(completions, 1);
    // One update for each of the 12 steps of 0.125 s in 1.5 s, including those on which a loop
    // ends.
    EXPECT_EQ(updates, 12);
    Run(1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.playingCount(), 0);
}

TEST_F(TweenFixture, CompleteJumpsToTheEndButKillDoesNot) {
    int completions = 0;
    ToValue(8.f, 2.f).SetId("a").OnComplete([&] { ++completions; });
    Run(0.5f);
    // Remembered so that the second after the kill can be shown to move nothing.
    const float midway = value;
    EXPECT_EQ(tweens.Kill("a"), 1);
    Run(1.f);
    EXPECT_EQ(value, midway);
    EXPECT_EQ(completions, 0);

    // Still waiting in its delay, the tween already counts as playing. Complete skips both the
    // delay and the duration, writes the end value and runs the callback.
    ToValue(8.f, 2.f).SetId("b").SetDelay(1.f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(tweens.IsPlaying("b"));
    EXPECT_EQ(tweens.Complete("b"), 1);
    EXPECT_EQ(value, 8.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsPlaying("b"));
}

TEST_F(TweenFixture, KillAllStopsEveryTweenAndHandlesStaySafe) {
    Tween a = ToValue(1.f, 1.f);
    Tween b = ToValue(1.f, 1.f).SetLoops(-1);
    EXPECT_EQ(tweens.KillAll(), 2);
    // A full second would have carried both tweens to 1 had they survived.
    tweens.Advance(1.f, 1.f);
    EXPECT_EQ(value, 0.f);
    EXPECT_FALSE(a.IsPlaying());
    // Handles outlive their tweens: killing or completing a dead one does nothing, and in
    // particular does not write the end value.
    b.Kill();
    b.Complete();
    EXPECT_EQ(value, 0.f);
    // A handle made without a manager refers to no tween; its setters still return a handle, so
    // chained calls work and have no effect.
    Tween none;
    none.SetDelay(1.f).Kill();
    EXPECT_FALSE(none.IsPlaying());
}

TEST_F(TweenFixture, TweenMadeInACallbackMovesFromTheNextAdvance) {
    Tween second;
    // Creates a tween while the manager is in the middle of an advance, so the manager has to cope
    // with its tweens changing during the pass.
    ToValue(1.f, 0.25f).OnComplete([&] { second = ToValue(3.f, 0.5f).SetEase(Ease::Linear); });
    tweens.Advance(0.25f, 0.25f);
    // Still 1, so the new tween took no share of the advance that created it. The next 0.25 s is
    // half of its length, halfway from 1 to 3.
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(second.IsPlaying());
    tweens.Advance(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.f);
}

TEST_F(TweenFixture, RealTimeTweensFollowTheUnscaledDelta) {
    float other = 0.f;
    ToValue(1.f, 1.f).SetEase(Ease::Linear).SetRealTime();
    tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    // The first argument is game time and the second real time, so the real-time tween covers half
    // of its second while the other stands still.
    tweens.Advance(0.f, 0.5f);  // time scale 0: no game time passes
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(other, 0.f);
}

TEST_F(TweenFixture, SnappingRoundsEveryWrite) {
    ToValue(10.f, 1.f).SetEase(Ease::Linear).SetSnapping();
    Run(0.375f);
    EXPECT_EQ(value, 4.f);  // 3.75 rounded
}

TEST_F(TweenFixture, BadSettingsAreLoggedAndRunDefined) {
    engine::Log::ClearCaptured();
    int completions = 0;
    // Both negative values are reported and then act as zero, so the tween starts at once and
    // reaches its end in one advance.
    Tween t = ToValue(5.f, -1.f).SetDelay(-2.f).SetLoops(-1).OnComplete([&] { ++completions; });
    EXPECT_TRUE(engine::Log::Contains("duration of -1", engine::LogLevel::Warning));
    EXPECT_TRUE(engine::Log::Contains("delay of -2", engine::LogLevel::Warning));
    // An endless loop of no length plays once per advance instead of stalling.
    tweens.Advance(0.1f, 0.1f);
    tweens.Advance(0.1f, 0.1f);
    EXPECT_EQ(value, 5.f);
    // One loop per advance, although no amount of time could ever use up loops of zero length.
    EXPECT_EQ(t.completedLoops(), 2);
    EXPECT_EQ(completions, 0);

    t.SetDelay(1.f);  // too late: the tween is running
    EXPECT_TRUE(engine::Log::Contains("already started", engine::LogLevel::Warning));
}

} // namespace
