// The animator plays named states: frames over time, keyed properties, flags on children and behaviours.
#include "WorldRenderFixture.h"

#include "engine/render/Animator.h"
#include "engine/time/Time.h"

namespace engine::test {
namespace {

// A behaviour in a collider's place: the clip switches its enabled flag by the word its class name ends with.
struct CoinHitbox : Behaviour {};

// Plays clips on one small hierarchy and checks what they write: a coin with a sprite renderer and
// a hitbox, and two children that clips reach by name. A test binds state names to clip files or
// to clips built in code, steps the world, then reads back sprites, transforms, colour and flags.
// The first state added becomes the default and starts at once, so several tests never call Play.
// Expected numbers come from the clips' key times, so changing a clip file means working them out
// again.
class AnimatorTest : public WorldRenderFixture {
protected:
    void SetUp() override {
        WorldRenderFixture::SetUp();
        m_Coin = CreateGameObject("Coin");
        m_Renderer = m_Coin->AddComponent<SpriteRenderer>();
        m_Hitbox = m_Coin->AddComponent<CoinHitbox>();
        m_Shine = CreateGameObject("Shine");
        m_Shine->transform().SetParent(&m_Coin->transform());
        m_Badge = CreateGameObject("Badge");
        m_Badge->transform().SetParent(&m_Coin->transform());
        // Gives the badge a sprite of its own, so a test can tell "not keyed yet" from "replaced"
        // and "removed".
        m_Badge->AddComponent<SpriteRenderer>()->SetSprite("sprites/red_square.svg");
        m_Animator = m_Coin->AddComponent<Animator>();
    }
    // Each step is 1/60 s at normal time scale, so 6 frames make 0.1 s and 15 make 0.25 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_World.Frame();
    }
    // A missing sprite reads as an empty name, so a failed comparison prints text instead of
    // following a null pointer.
    std::string SpriteName() const { return m_Renderer->sprite() ? m_Renderer->sprite()->name() : ""; }

    GameObject* m_Coin = nullptr;
    GameObject* m_Shine = nullptr;
    GameObject* m_Badge = nullptr;
    SpriteRenderer* m_Renderer = nullptr;
    CoinHitbox* m_Hitbox = nullptr;
    Animator* m_Animator = nullptr;
};

struct FrameCase {
    int frames;  // world frames of 1/60 s
    const char* sprite;
};

class AnimatorFrameTest : public AnimatorTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AnimatorFrameTest, LoopingFramesFollowGameTime) {
    // blink: three frames of 0.1 s, looping.
    ASSERT_TRUE(m_Animator->AddState("idle", "blink"));
    // With 0 frames the first sprite must already show, because adding the state started it.
    Frames(GetParam().frames);
    EXPECT_EQ(SpriteName(), GetParam().sprite);
    EXPECT_EQ(m_Animator->currentState(), "idle");
    // Whole loops are counted, not wrapped: 45 frames are 0.75 s, and 0.75 / 0.3 gives 2.5.
    EXPECT_NEAR(m_Animator->normalizedTime(), GetParam().frames / 60.0f / 0.3f, 1e-3f);
}

// Apart from 0, the counts land in the middle of a 0.1 s frame, so rounding cannot tip the result.
// For 21 frames, 0.35 s wraps to 0.05 s and shows frame_0; for 45, 0.75 s wraps to 0.15 s and
// shows frame_1.
INSTANTIATE_TEST_SUITE_P(Times, AnimatorFrameTest,
                         ::testing::Values(FrameCase{0, "sprites/frame_0.svg"}, FrameCase{3, "sprites/frame_0.svg"},
                                           FrameCase{9, "sprites/frame_1.svg"}, FrameCase{15, "sprites/frame_2.svg"},
                                           FrameCase{21, "sprites/frame_0.svg"}, FrameCase{45, "sprites/frame_1.svg"}),
                         [](const auto& info) { return "After" + std::to_string(info.param.frames) + "Frames"; });

TEST_F(AnimatorTest, KeyedPropertiesInterpolateWhilePlaying) {
    ASSERT_TRUE(m_Animator->AddState("collected", "collected"));
    m_Animator->Play("collected");
    Frames(9);  // t = 0.15 s
    // The keyed values run for 0.4 s, so f is 0.375: scale x reaches 1.375, scale y 0.8125, alpha
    // 0.625 and the rotation 33.75 degrees.
    const float f = 0.15f / 0.4f;
    EXPECT_NEAR(m_Coin->transform().localScale().x, 1.0f + f, 1e-3f);
    EXPECT_NEAR(m_Coin->transform().localScale().y, 1.0f - 0.5f * f, 1e-3f);
    EXPECT_NEAR(m_Renderer->color().a, 1.0f - f, 1e-3f);
    EXPECT_NEAR(m_Coin->transform().localRotation(), 90.0f * f, 1e-2f);
    EXPECT_EQ(SpriteName(), "sprites/frame_1.svg");
    EXPECT_TRUE(m_Shine->activeSelf());
    EXPECT_TRUE(m_Hitbox->enabled());
    EXPECT_EQ(m_Badge->GetComponent<SpriteRenderer>()->sprite()->name(), "sprites/red_square.svg")
        << "no key yet: the badge keeps its own sprite";

    Frames(6);  // t = 0.25 s: collider off since 0.2, shine off at 0.25
    EXPECT_FALSE(m_Hitbox->enabled());
    // Summed frame times can land just short of the 0.25 s key. One more frame, at about 0.267 s,
    // is clearly past it.
    Frames(1);
    EXPECT_FALSE(m_Shine->activeSelf());
    Frames(4);  // t = 0.333 s: the badge shows its keyed sprite
    EXPECT_EQ(m_Badge->GetComponent<SpriteRenderer>()->sprite()->name(), "sprites/blue_circle.svg");
}

TEST_F(AnimatorTest, ClipThatDoesNotLoopHoldsItsEndAndLetsGo) {
    ASSERT_TRUE(m_Animator->AddState("collected", "collected"));
    m_Animator->Play("collected");
    Frames(36);  // 0.6 s, past the clip's 0.5 s
    EXPECT_TRUE(m_Animator->isFinished());
    // Without looping the value stops at 1, although 0.6 s over a 0.5 s clip would give 1.2.
    EXPECT_FLOAT_EQ(m_Animator->normalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(m_Animator->currentClipLength(), 0.5f);
    EXPECT_EQ(SpriteName(), "sprites/frame_1.svg");
    // These keys end at 0.4 s, before the clip does, and their last values hold.
    EXPECT_NEAR(m_Coin->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(m_Coin->transform().localScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(m_Renderer->color().a, 0.0f, 1e-4f);
    EXPECT_FALSE(m_Shine->activeSelf());
    EXPECT_FALSE(m_Hitbox->enabled());
    // The badge showed blue_circle at 0.333 s in the test above, so the null key comes later and
    // must still be applied when playback runs past the end.
    EXPECT_EQ(m_Badge->GetComponent<SpriteRenderer>()->sprite(), nullptr) << "a null sprite key removes it";
    // After the end the clip no longer writes, so other code (a pool reset) keeps what it sets.
    m_Coin->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    m_Hitbox->SetEnabled(true);
    Frames(5);
    EXPECT_EQ(m_Coin->transform().localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(m_Hitbox->enabled());
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndRestarts) {
    ASSERT_TRUE(m_Animator->AddState("idle", "blink"));
    ASSERT_TRUE(m_Animator->AddState("collected", "collected"));
    // Stops on blink's third sprite, which differs from the first sprite of "collected", so the
    // switch can be seen.
    Frames(15);
    EXPECT_EQ(SpriteName(), "sprites/frame_2.svg");
    m_Animator->Play("collected");
    // No frame has run: the new state's first frame and keys are already on.
    EXPECT_EQ(m_Animator->currentState(), "collected");
    EXPECT_FLOAT_EQ(m_Animator->time(), 0.0f);
    EXPECT_EQ(SpriteName(), "sprites/frame_0.svg");
    EXPECT_TRUE(m_Hitbox->enabled());
    // Moves on to the second sprite; otherwise a Play that ignored the current state would look
    // like a restart.
    Frames(9);
    EXPECT_EQ(SpriteName(), "sprites/frame_1.svg");
    m_Animator->Play("collected");  // the same state again starts over
    EXPECT_EQ(SpriteName(), "sprites/frame_0.svg");
    EXPECT_FLOAT_EQ(m_Animator->normalizedTime(), 0.0f);

    // An unknown name logs an error and leaves the playing state alone.
    m_Animator->Play("missing");
    EXPECT_TRUE(Log::Contains("no state \"missing\"", LogLevel::Error));
    EXPECT_EQ(m_Animator->currentState(), "collected");
}

TEST_F(AnimatorTest, KeyedChildActiveFlagFollowsALoopingClip) {
    // pulse: the child "Shine" is on for the first half of every second, off for the second half.
    ASSERT_TRUE(m_Animator->AddState("pulse", "pulse"));
    m_Animator->Play("pulse");
    // 15 frames are 0.25 s, inside the first half of the one-second clip.
    Frames(15);
    EXPECT_TRUE(m_Shine->activeSelf());
    Frames(30);  // 0.75 s
    EXPECT_FALSE(m_Shine->activeSelf());
    EXPECT_FALSE(m_Shine->activeInHierarchy());
    Frames(30);  // 1.25 s: the loop turned it on again
    EXPECT_TRUE(m_Shine->activeSelf());
    EXPECT_NEAR(m_Animator->normalizedTime(), 1.25f, 1e-3f);
}

TEST_F(AnimatorTest, DefaultStatePlaysOnEnableAndAgainWhenReEnabled) {
    ASSERT_TRUE(m_Animator->AddState("idle", "blink"));
    ASSERT_TRUE(m_Animator->AddState("collected", "collected"));
    // Adding a second state does not take the default away from the first.
    EXPECT_EQ(m_Animator->defaultState(), "idle");
    Frames(1);
    EXPECT_EQ(m_Animator->currentState(), "idle");
    // Leaves the default state, so returning to "idle" can only come from the re-enable below.
    m_Animator->Play("collected");
    Frames(3);
    // No world frame runs between the two calls or before the checks, so the restart happens
    // during activation itself.
    m_Coin->SetActive(false);
    m_Coin->SetActive(true);
    EXPECT_EQ(m_Animator->currentState(), "idle");
    EXPECT_FLOAT_EQ(m_Animator->time(), 0.0f);
    // A name without a state is refused and the earlier default stays.
    m_Animator->SetDefaultState("nothing");
    EXPECT_TRUE(Log::Contains("no state \"nothing\"", LogLevel::Error));
    EXPECT_EQ(m_Animator->defaultState(), "idle");
}

TEST_F(AnimatorTest, PausedGameTimeHoldsTheAnimation) {
    ASSERT_TRUE(m_Animator->AddState("idle", "blink"));
    Frames(3);
    // The scale is shared by everything that uses Time, so it goes back to 1 before the checks,
    // which could end the test early if they threw.
    Time::SetTimeScale(0.0f);
    Frames(30);
    Time::SetTimeScale(1.0f);
    // Had the 30 paused frames counted, 0.55 s would wrap to 0.25 s and show frame_2. Only the
    // first 3 frames count, which is 0.05 s.
    EXPECT_EQ(SpriteName(), "sprites/frame_0.svg");
    EXPECT_NEAR(m_Animator->time(), 0.05f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    ASSERT_TRUE(m_Animator->AddState("idle", "blink"));
    Frames(3);
    m_Animator->SetEnabled(false);
    Frames(12);
    // Twelve more frames would have brought the time to 0.25 s.
    EXPECT_NEAR(m_Animator->time(), 0.05f, 1e-4f);
}

TEST_F(AnimatorTest, ClipLengthsAreReadable) {
    ASSERT_TRUE(m_Animator->AddState("idle", "blink"));
    ASSERT_TRUE(m_Animator->AddState("collected", "collected"));
    ASSERT_TRUE(m_Animator->AddState("pulse", "pulse"));
    // Lengths are looked up by state name, not clip name: "idle" gives blink's 0.3 s. States that
    // are not playing can be asked too, and an unknown name gives -1.
    EXPECT_FLOAT_EQ(m_Animator->ClipLength("idle"), 0.3f);
    EXPECT_FLOAT_EQ(m_Animator->ClipLength("collected"), 0.5f);
    EXPECT_FLOAT_EQ(m_Animator->ClipLength("pulse"), 1.0f);
    EXPECT_FLOAT_EQ(m_Animator->ClipLength("none"), -1.0f);
}

TEST_F(AnimatorTest, EnabledTrackNamesTheClassOrItsLastWords) {
    // The "collected" clip names "Hitbox", the last word of CoinHitbox; a lower-case tail is no word of it.
    auto clip = std::make_shared<AnimationClip>("off");
    AnimationTrack track;
    track.property = AnimatedProperty::Enabled;
    track.component = "box";
    // A single key at time 0 with its flag false, so a behaviour that matches is switched off as
    // soon as the clip starts.
    track.keys = {{0.0f, {}, false, ""}};
    clip->AddTrack(track);
    m_Animator->AddState("off", clip);
    // "box" ends the class name but starts inside the word "Hitbox", so it matches nothing and the
    // flag is untouched. The error is there without a frame because adding the first state plays
    // it.
    EXPECT_TRUE(m_Hitbox->enabled());
    EXPECT_TRUE(Log::Contains("no behaviour \"box\"", LogLevel::Error));
    track.component = "CoinHitbox";
    auto exact = std::make_shared<AnimationClip>("exact");
    exact->AddTrack(track);
    m_Animator->AddState("exact", exact);
    // "off" is already the default, so the second state needs an explicit Play. The full class
    // name matches, and the flag changes before any frame runs.
    m_Animator->Play("exact");
    EXPECT_FALSE(m_Hitbox->enabled());
}

TEST_F(AnimatorTest, MissingChildIsReportedOnce) {
    auto clip = std::make_shared<AnimationClip>("ghost");
    AnimationTrack track;
    track.property = AnimatedProperty::Active;
    track.path = "Nobody";
    track.keys = {{0.0f, {}, true, ""}, {0.1f, {}, false, ""}};
    clip->AddTrack(track);
    clip->SetLoop(true);
    m_Animator->AddState("ghost", clip);
    // About 0.33 s, well past the last key at 0.1 s, so the looping clip meets the missing child
    // again and again.
    Frames(20);
    int lines = 0;
    // Adds 1 for each line that names the child. Log::Contains could not tell one report from
    // twenty.
    for (const LogLine& l : Log::Captured()) lines += l.text.find("\"Nobody\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

class BadClipTest : public AnimatorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadClipTest, IsLoggedByNameAndAddsNoState) {
    // Loading fails inside AddState, which returns false and leaves no half-made state behind.
    EXPECT_FALSE(m_Animator->AddState("broken", GetParam()));
    EXPECT_FALSE(m_Animator->HasState("broken"));
    // The quotes are part of the search, so the clip name must appear as a quoted word in an error
    // line.
    EXPECT_TRUE(Log::Contains(std::string("\"") + GetParam() + "\"", LogLevel::Error));
    Frames(2);  // nothing to play, nothing breaks
    EXPECT_EQ(m_Animator->currentState(), "");
}

// Each name serves both as the clip to load and as the text the error must quote, so a new bad
// clip needs only its name added here.
INSTANTIATE_TEST_SUITE_P(Files, BadClipTest, ::testing::Values("no_such_clip", "truncated", "wrong_type", "bad_track"));

} // namespace
} // namespace engine::test
