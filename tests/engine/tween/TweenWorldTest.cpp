// Tweens in the running world: targets that die, shortcuts on transforms and colours, real time, frame phase.
#include "engine/loop/World.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Color.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenManager;

// Runs tweens through whole frames of a World and checks what they leave on components, transforms
// and a plain struct. The tests start tweens through TweenManager or the shortcut functions, step
// the fixture's world with Frames, then read the tweened values back. The small classes supply
// just the accessors that a tween reads and writes. The expected values rest on a frame lasting
// 1/60 s, so a frame count turns directly into seconds of tween time.
class Gauge : public engine::Component {
public:
    float level = 0.f;
};

// Anything with color()/SetColor() takes fades and colour tweens: a sprite renderer, an image, a text.
class Tint : public engine::Component {
public:
    engine::Color color() const { return m_color; }
    void SetColor(engine::Color c) { m_color = c; }

private:
    engine::Color m_color = engine::Color::White();
};

// Anything with alpha()/SetAlpha() fades on its own alpha, as a canvas group does.
class Group : public engine::Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }

private:
    float m_alpha = 1.f;
};

// A UI-like placement that is not an engine object: anchored tweens need only the accessors.
struct Anchored {
    glm::vec2 value{0.f, 1500.f};
    glm::vec2 anchoredPosition() const { return value; }
    void SetAnchoredPosition(glm::vec2 v) { value = v; }
};

// Starts a tween in Update and reads it back in LateUpdate of the same frame.
class PhaseProbe : public engine::Component {
public:
    float x = 0.f;
    // Starts below anything the tween from 0 to 1 should give, so a LateUpdate that never ran in
    // frame 1 fails the greater-than-zero check.
    float seenInLateUpdate = -1.f;
    void Update() override {
        // Limits the probe to one tween; without the check each later Update would start another
        // one on the same x.
        if (engine::Time::frameCount() == 1)
            TweenManager::Get().To([this] { return x; }, [this](float v) { x = v; }, 1.f, 1.f).SetTarget(*this);
    }
    void LateUpdate() override {
        if (engine::Time::frameCount() == 1) seenInLateUpdate = x;
    }
};

struct TweenWorldFixture : ::testing::Test {
    engine::World world;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
};

TEST_F(TweenWorldFixture, DestroyedTargetDropsItsTweensUntouched) {
    engine::GameObject* go = engine::CreateGameObject("gauge");
    Gauge* gauge = go->AddComponent<Gauge>();
    int writes = 0;
    int callbacks = 0;
    // The lambdas hold a raw pointer to the gauge, so SetTarget is what ties the tween to the
    // component's life.
    Tween alone = TweenManager::Get()
                      .To([gauge] { return gauge->level; },
                          [gauge, &writes](float v) {
                              gauge->level = v;
                              // The counter lives in the test, not in the gauge, so it can still
                              // be compared after the gauge is freed.
                              ++writes;
                          },
                          1.f, 1.f)
                      .SetTarget(*gauge)
                      .OnComplete([&] { ++callbacks; });
    Tween inner = TweenManager::Get().To([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; },
                                         2.f, 0.5f);
    inner.SetTarget(*gauge);
    // The 0.25 s interval comes first, so at the destroy one frame later inner is still waiting
    // for its turn. The sequence must stop too, or its closing callback would raise the count.
    engine::Sequence seq =
        TweenManager::Get().NewSequence().AppendInterval(0.25f).Append(inner).AppendCallback([&] { ++callbacks; });
    Frames(1);
    EXPECT_GT(gauge->level, 0.f);
    engine::Destroy(go);
    Frames(1);  // still alive in this frame's tween phase; freed at its end
    const int writesBefore = writes;
    // 90 frames are 1.5 s, longer than the 1 s tween and the 0.75 s sequence, so either would have
    // reached its callback if it were still running.
    Frames(90);  // freed memory: any write or callback here is a use after free
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(alone.IsPlaying());
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_EQ(TweenManager::Get().playingCount(), 0);
}

TEST_F(TweenWorldFixture, KillByTargetStopsOnlyThatObjectsTweens) {
    engine::Transform& a = engine::CreateGameObject("a")->transform();
    engine::Transform& b = engine::CreateGameObject("b")->transform();
    engine::TweenLocalMoveX(a, 5.f, 1.f);
    TweenManager::Get().NewSequence().AppendInterval(0.5f).Append(engine::TweenScale(a, 2.f, 1.f));
    Tween other = engine::TweenLocalMoveX(b, 5.f, 1.f);
    // One for the lone x move and one on account of the sequence holding the scale, which is found
    // although the sequence itself was given no target.
    EXPECT_EQ(TweenManager::Get().Kill(a), 2);
    Frames(30);
    EXPECT_EQ(a.localPosition().x, 0.f);
    EXPECT_EQ(a.localScale(), glm::vec3(1.f));
    EXPECT_GT(b.localPosition().x, 0.f);
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenWorldFixture, RealTimeKeepsGoingAtTimeScaleZero) {
    engine::Transform& real = engine::CreateGameObject("real")->transform();
    engine::Transform& game = engine::CreateGameObject("game")->transform();
    engine::TweenLocalMoveY(real, 1.f, 0.5f).SetEase(Ease::Linear).SetRealTime();
    engine::TweenLocalMoveY(game, 1.f, 0.5f).SetEase(Ease::Linear);
    engine::Time::SetTimeScale(0.f);
    // 15 frames are 0.25 s, half of the 0.5 s duration, so the linear ease puts the real-time move
    // at 0.5.
    Frames(15);
    EXPECT_NEAR(real.localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(game.localPosition().y, 0.f);
    // The scale is set through a static call, so it is put back to 1 rather than left at 0 for
    // whatever runs next.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(TweenWorldFixture, ShortcutsReachTheirEndsAndLeaveOtherChannelsFree) {
    engine::GameObject* go = engine::CreateGameObject("hand");
    engine::Transform& t = go->transform();
    t.SetLocalPosition({0.f, -6.5f, 2.f});
    Tint* tint = go->AddComponent<Tint>();
    tint->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.f));
    Group* group = go->AddComponent<Group>();
    Anchored panel;

    engine::TweenLocalMoveX(t, 1.f, 0.5f);
    engine::TweenLocalMoveY(t, -5.5f, 0.25f);  // runs alongside the x move on the same transform
    engine::TweenFade(*tint, 1.f, 0.3f);
    engine::TweenFade(*group, 0.f, 0.3f);
    engine::TweenAnchoredPositionY(panel, 0.f, 0.5f).SetEase(Ease::OutBack);
    engine::TweenLocalRotate(t, 90.f, 0.5f);
    // 40 frames are about 0.67 s, past the longest tween of 0.5 s. The checks are exact, so a
    // finished tween has to land on its end value and not just near it.
    Frames(40);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.f, -5.5f, 2.f));
    EXPECT_EQ(tint->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(panel.value, glm::vec2(0.f, 0.f));
    EXPECT_EQ(t.localRotation(), 90.f);

    engine::Transform& parent = engine::CreateGameObject("parent")->transform();
    parent.SetPosition({10.f, 0.f, 0.f});
    t.SetParent(&parent, false);
    // The goal is in world space: x 0 under a parent at x 10 means a local x of 0 - 10 = -10.
    engine::TweenMove(t, glm::vec3(0.f, 3.f, 2.f), 0.25f);
    engine::TweenColor(*tint, engine::Color::Red(), 0.25f);
    Frames(20);
    EXPECT_NEAR(t.position().x, 0.f, 1e-5f);
    EXPECT_NEAR(t.localPosition().x, -10.f, 1e-5f);
    EXPECT_EQ(tint->color(), engine::Color::Red());
}

TEST_F(TweenWorldFixture, CameraShakeShortcutComesBackToItsStart) {
    engine::Transform& cam = engine::CreateGameObject("camera")->transform();
    cam.SetLocalPosition({0.f, 0.f, -10.f});
    const glm::vec2 direction(0.f, -1.f);
    // The strength is the direction reversed and scaled: y is -0.03 * -1 = 0.03 and x is 0, so the
    // first swing goes up.
    engine::TweenShakePosition(cam, 0.3f, glm::vec3(-0.03f * direction.x, -0.03f * direction.y, 0.f), 30, 0.f,
                               false, true);
    Frames(1);
    EXPECT_GT(cam.localPosition().y, 0.f);  // pushed away from the wall below
    Frames(30);
    EXPECT_EQ(cam.localPosition(), glm::vec3(0.f, 0.f, -10.f));
}

TEST_F(TweenWorldFixture, TweenMadeInUpdateHasMovedByLateUpdate) {
    PhaseProbe* probe = engine::CreateGameObject("probe")->AddComponent<PhaseProbe>();
    Frames(1);
    EXPECT_GT(probe->seenInLateUpdate, 0.f);
    // Equal values show that nothing wrote x after LateUpdate in that frame.
    EXPECT_EQ(probe->seenInLateUpdate, probe->x);
}

} // namespace
