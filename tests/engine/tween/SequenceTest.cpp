// Sequences: placing tweens, intervals and callbacks on a timeline, loops, and killing by id.
#include "engine/base/Log.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;

// A manager, a clock that counts what it advanced, and a note of when each callback ran.
struct SequenceFixture : ::testing::Test {
    TweenManager tweens;
    // Moved forward by Run before the tweens advance, so a callback sees the time at the end of
    // the step it runs in.
    float clock = 0.f;
    float x = 0.f;
    float y = 0.f;
    std::vector<std::pair<std::string, float>> calls;

    // The accessors capture the fixture, and linear easing overrides the default so that expected
    // values can be read off the elapsed time.
    Tween ToX(float end, float duration) {
        return tweens.To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
    }
    Tween ToY(float end, float duration) {
        return tweens.To([this] { return y; }, [this](float v) { y = v; }, end, duration).SetEase(Ease::Linear);
    }
    // The clock is read when the callback runs, not when Note is called; the name is copied into
    // the callback.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.emplace_back(name, clock); };
    }
    // The default step of 0.125 is exact in binary, so the sums carry no rounding and 0.875
    // seconds is exactly seven steps. A length that is no multiple of the step is rounded up to a
    // whole one.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0.f; t < seconds; t += step) {
            clock += step;
            tweens.Advance(step, step);
        }
    }
};

TEST_F(SequenceFixture, IntervalsAndCallbacksRunAtTheirPlaceOnTheTimeline) {
    tweens.NewSequence()
        .AppendCallback(Note("start"))
        .AppendInterval(1.f)
        .AppendCallback(Note("after interval"))
        .Append(ToX(2.f, 0.5f))
        .AppendCallback(Note("after move"))
        .OnComplete(Note("complete"));
    Run(0.875f);
    EXPECT_EQ(x, 0.f);
    // 1.25 s in total, which is 0.25 s into the 0.5 s move and so half of the way to 2.
    Run(0.375f);
    EXPECT_FLOAT_EQ(x, 1.f);
    Run(0.25f);
    EXPECT_EQ(x, 2.f);
    // The start callback is stamped 0.125 because it runs within the first advance. At 1.5 the
    // last callback and the completion fall into one step, in that order.
    const std::vector<std::pair<std::string, float>> expected{
        {"start", 0.125f}, {"after interval", 1.f}, {"after move", 1.5f}, {"complete", 1.5f}};
    EXPECT_EQ(calls, expected);
}

TEST_F(SequenceFixture, JoinAndInsertPlayAlongsideTheTimeline) {
    // Join starts with the tween appended last, at 0, while Insert takes a time on the timeline.
    // The inserted tween ends at 1.5 + 0.5, which stretches the duration to 2.
    Sequence s = tweens.NewSequence().Append(ToX(1.f, 1.f)).Join(ToY(2.f, 0.5f)).Insert(1.5f, ToY(0.f, 0.5f));
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 2.f);
    Run(1.25f);
    // At 1.75 s the inserted tween is half done from 2 to 0, so it took its start value when it
    // began, not when it was created with y at 0.
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_FLOAT_EQ(s.duration(), 2.f);
}

TEST_F(SequenceFixture, KillByIdStopsTheSequenceItsTweensAndItsCallbacks) {
    Tween move = ToX(4.f, 1.f);
    tweens.NewSequence()
        .SetId("x")
        .AppendInterval(0.25f)
        .Append(move)
        .AppendCallback(Note("after move"))
        .SetLoops(-1)
        .OnComplete(Note("complete"));
    Run(0.75f);
    EXPECT_FLOAT_EQ(x, 2.f);
    EXPECT_TRUE(tweens.IsPlaying("x"));
    // The sequence counts as one; the tween inside it is stopped with it but not counted.
    EXPECT_EQ(tweens.Kill("x"), 1);
    Run(2.f);
    EXPECT_FLOAT_EQ(x, 2.f);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(tweens.IsPlaying("x"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens.playingCount(), 0);
}

TEST_F(SequenceFixture, EndlessSequenceRestartsFromItsBeginning) {
    // A hand-demo shape: put the axis at its start in no time, wait, slide, say so; forever.
    x = 7.f;
    tweens.NewSequence()
        .Append(ToX(-1.f, 0.f))
        .AppendInterval(0.5f)
        .Append(ToX(1.f, 1.f))
        .AppendCallback(Note("slid"))
        .SetLoops(-1);
    // One loop lasts 0 + 0.5 + 1 = 1.5 s, because the first tween takes no time.
    Run(1.f);
    EXPECT_FLOAT_EQ(x, 0.f);  // halfway through the slide from -1 to 1
    Run(0.75f);  // 0.25 s into the second loop: back at the start, waiting
    EXPECT_FLOAT_EQ(x, -1.f);
    // 4.75 s in total, so the loops ended at 1.5, 3 and 4.5 and left three notes.
    Run(3.f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(calls[0].second, 1.5f);
    EXPECT_FLOAT_EQ(calls[2].second, 4.5f);
}

TEST_F(SequenceFixture, LoopedColourSequenceCyclesThroughItsColours) {
    engine::Color c = engine::Color::White();
    auto to = [&](engine::Color end) {
        // No ease is set, so the default out-quad applies. The accessors refer to the local
        // colour, so the sequence must not be advanced after this test's body ends.
        return tweens.To([&] { return c; }, [&](const engine::Color& v) { c = v; }, end, 0.25f);
    };
    tweens.NewSequence()
        .SetId("revive")
        .Append(to(engine::Color::Red()))
        .Append(to(engine::Color::Green()))
        .Append(to(engine::Color::Blue()))
        .Append(to(engine::Color::White()))
        .SetLoops(-1);
    Run(0.25f);
    EXPECT_EQ(c, engine::Color::Red());
    Run(0.5f);
    EXPECT_EQ(c, engine::Color::Blue());
    // 1.125 s is half of the first 0.25 s tween of loop two. Out-quad turns 0.5 into 0.75, leaving
    // green and blue at 1 - 0.75.
    Run(0.375f);  // halfway into the second red, from white, out-quad
    EXPECT_FLOAT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
}

TEST_F(SequenceFixture, ATweenJoinsOneFreshSequenceOnly) {
    engine::Log::ClearCaptured();
    Tween move = ToX(1.f, 1.f);
    Sequence first = tweens.NewSequence().Append(move);
    // The tween already belongs to the first sequence, so this append is refused with a warning
    // and the second one stays empty.
    Sequence second = tweens.NewSequence().Append(move);
    EXPECT_TRUE(engine::Log::Contains("already playing, stopped or in a sequence", engine::LogLevel::Warning));
    EXPECT_FLOAT_EQ(second.duration(), 0.f);
    Run(0.25f);
    first.Append(ToY(1.f, 1.f));  // too late: the sequence has started
    EXPECT_TRUE(engine::Log::Contains("already started", engine::LogLevel::Warning));
    EXPECT_FLOAT_EQ(first.duration(), 1.f);
    EXPECT_FLOAT_EQ(x, 0.25f);  // moved once, by the sequence, not also by the manager
}

} // namespace
