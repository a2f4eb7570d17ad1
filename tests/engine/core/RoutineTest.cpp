// Timed routines and delayed calls: when they resume, and when they are dropped with their owner.
#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs coroutine routines and delayed calls in a headless world with a fixed frame time of 1/60 s,
// so the frame in which a wait ends can be worked out in advance. The routines write the points
// they reach into their owner's log, and the tests step the world and compare that log. Starting a
// routine runs it at once up to its first wait, so an entry can be there before a frame has run.
struct Owner : engine::Behaviour {
    std::vector<std::string> log;
};

class RoutineTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the world exists by the time the owner
    // object is created on the next line.
    engine::World world{{.headless = true, .frameTime = 1.0 / 60.0, .seed = 1}};
    Owner* owner = engine::CreateGameObject("owner")->AddComponent<Owner>();

    // Runs frames until the predicate holds; returns the frame count then (or -1 after `limit` frames).
    template <class P>
    int FramesUntil(P pred, int limit = 600) {
        // The predicate is tested before each frame, so one that already holds runs no frame. The
        // result is the engine's frame count, which includes frames run before this call.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return engine::Time::frameCount();
            world.Frame();
        }
        return -1;
    }
};

// Logs once before the wait and once after it, so two entries mean the wait is over. A kind other
// than 0, 1 or 2 waits for the end of the frame.
engine::Routine Waits(Owner* o, int kind, float amount) {
    o->log.push_back("first");
    switch (kind) {
    case 0: co_await engine::NextFrame{}; break;
    case 1: co_await engine::WaitSeconds{amount}; break;
    case 2: co_await engine::WaitRealSeconds{amount}; break;
    default: co_await engine::EndOfFrame{}; break;
    }
    o->log.push_back("resumed");
}

struct WaitCase {
    const char* name;
    int kind;
    float amount;
    float timeScale;
    int resumeFrame; // frame in which "resumed" is first seen after the frame ends
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheRightFrame) {
    const WaitCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    world.Frame(); // frame 1: the routine starts from outside the frame, as a component's Start would
    owner->StartRoutine(Waits(owner, c.kind, c.amount));
    EXPECT_EQ(owner->log, std::vector<std::string>{"first"}) << "the first step runs at once";
    int frame = FramesUntil([&] { return owner->log.size() == 2; });
    EXPECT_EQ(frame, c.resumeFrame) << c.name;
}

// The routine starts after frame 1, so the next frame is 2, and so is the next end of frame. Half
// a second is 30 frames of 1/60 s, which gives frame 31. The paused case has a time scale of 0 and
// still expects 31, because real seconds pass with the frames.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"next_frame", 0, 0, 1, 2},
                                           // 0.5 s after the end of frame 1 (t = 1/60) is t = 31/60.
                                           WaitCase{"half_second", 1, 0.5f, 1, 31},
                                           WaitCase{"zero_seconds_waits_a_frame", 1, 0, 1, 2},
                                           WaitCase{"real_seconds_run_while_paused", 2, 0.5f, 0, 31},
                                           WaitCase{"end_of_frame", 3, 0, 1, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(RoutineTest, GameSecondsStopWhilePaused) {
    owner->StartRoutine(Waits(owner, 1, 0.1f));
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 120; ++i) world.Frame();
    EXPECT_EQ(owner->log.size(), 1u);
    engine::Time::SetTimeScale(1);
    EXPECT_GT(FramesUntil([&] { return owner->log.size() == 2; }), 0);
}

engine::Routine Child(Owner* o) {
    o->log.push_back("child start");
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    o->log.push_back("child end");
}

engine::Routine Parent(Owner* o) {
    co_await Child(o);
    o->log.push_back("parent after child");
    bool flag = false;
    // The flag lives in the coroutine's own frame, so the reference in the delayed call holds only
    // while the routine is kept, here by waiting on the flag until the call has set it.
    o->Invoke([&flag] { flag = true; }, 0.1f);
    co_await engine::WaitUntil{[&flag] { return flag; }};
    o->log.push_back("condition met");
}

TEST_F(RoutineTest, WaitsForANestedRoutineAndACondition) {
    engine::RoutineHandle h = owner->StartRoutine(Parent(owner));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_GT(FramesUntil([&] { return h.IsDone(); }), 0);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"child start", "child end", "parent after child", "condition met"}));
}

// The tag is taken by value because a coroutine copies such parameters into its own frame; a
// reference would dangle after the first wait, once the caller's temporary string is gone.
engine::Routine Forever(Owner* o, std::string tag) {
    while (true) {
        o->log.push_back(tag);
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineTest, DroppedWhenTheObjectIsDeactivatedAndNotRestartedByActivation) {
    owner->StartRoutine(Forever(owner, "tick"));
    world.Frame();
    owner->gameObject().SetActive(false);
    owner->gameObject().SetActive(true);
    size_t n = owner->log.size();
    for (int i = 0; i < 5; ++i) world.Frame();
    EXPECT_EQ(owner->log.size(), n);
    EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_F(RoutineTest, DroppedWhenTheOwnerIsDestroyedWithNoAccessToIt) {
    // The routine refers to its owner every step; after destruction it must never run again.
    owner->StartRoutine(Forever(owner, "tick"));
    engine::Ref<Owner> ref(owner);
    engine::Destroy(&owner->gameObject());
    EXPECT_TRUE(ref) << "alive until the end of the frame";
    world.Frame();
    EXPECT_FALSE(ref);
    for (int i = 0; i < 3; ++i) world.Frame(); // AddressSanitizer would report a resumed routine here
    EXPECT_EQ(world.scheduler().Count(), 0u);
}

engine::Routine DeactivatesItself(Owner* o) {
    co_await engine::NextFrame{};
    o->gameObject().SetActive(false);
    o->log.push_back("after deactivation"); // the current step still finishes
    // The routine is dropped at this wait, its object being inactive; otherwise the four frames of
    // the test would be enough to reach the last entry.
    co_await engine::NextFrame{};
    o->log.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    owner->StartRoutine(DeactivatesItself(owner));
    for (int i = 0; i < 4; ++i) world.Frame();
    EXPECT_EQ(owner->log, std::vector<std::string>{"after deactivation"});
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    auto a = owner->StartRoutine(Forever(owner, "a"));
    owner->StartRoutine(Forever(owner, "b"));
    owner->StopRoutine(a);
    owner->log.clear();
    world.Frame();
    EXPECT_EQ(owner->log, std::vector<std::string>{"b"});
    EXPECT_TRUE(a.IsDone());
}

TEST_F(RoutineTest, InvokeRepeatingAndCancel) {
    int calls = 0;
    owner->InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    world.Frame(); // the routine waits from t = 0
    while (engine::Time::time() < 1.0 - 1e-9) world.Frame();
    EXPECT_EQ(calls, 3); // at 0.5, 0.75 and 1.0
    EXPECT_TRUE(owner->IsInvoking());
    owner->CancelInvoke();
    EXPECT_FALSE(owner->IsInvoking());
    // Another second would bring calls at 1.25, 1.5, 1.75 and 2.0 if the repetition were still
    // alive.
    for (int i = 0; i < 60; ++i) world.Frame();
    EXPECT_EQ(calls, 3);
}

} // namespace
