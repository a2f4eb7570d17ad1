// The order of one frame: hooks, fixed steps, trigger callbacks, routines, end of frame, destruction, scene loads.
#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the order of work in a World's frame by letting each participant append a line to this
// shared list, which is then compared whole. ContactSubsystem notes the engine's phases and sends
// a trigger callback during the fixed step, while Recorder notes its own hooks and two routines.
// The parameterized test builds a scene, runs two frames and clears the list before each, with
// rows for a plain run, a destroyed object and a replaced scene. A separate test counts fixed
// steps against game time.
std::vector<std::string> g_events;

void Note(const std::string& e) { g_events.push_back(e); }

// Stands in for physics in the frame: it steps after the FixedUpdates and delivers a trigger contact.
class ContactSubsystem : public engine::Subsystem {
public:
    // Held as a Ref, so it empties when the recorder is destroyed. That is why the second frame of
    // the "destroyed" row has a step but no trigger.
    engine::Ref<engine::Component> target;
    void ReadInput() override { Note("input"); }
    void FixedStep(float) override {
        Note("step");
        if (auto* t = target.get()) t->OnTriggerEnter2D(*reinterpret_cast<engine::Collider2D*>(t));
    }
    void Poll() override { Note("poll"); }
    void AdvanceTweens(float, float) override { Note("tweens"); }
    void AdvanceAnimation(float) override { Note("animate"); }
    void Draw() override { Note("draw"); }
};

class Recorder : public engine::Behaviour {
public:
    // The scene builder sets this after AddComponent. It still shows in the Awake line because
    // waking waits for the whole scene.
    std::string id;
    bool destroyOnUpdate = false;
    bool loadOnUpdate = false;
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override {
        Note(id + ".Start");
        // A routine runs at once up to its first wait, so "routine.first" follows directly after
        // "Start". The second routine waits immediately and notes nothing yet.
        StartRoutine(NextFrameRoutine());
        StartRoutine(EndOfFrameRoutine());
    }
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
    void OnTriggerEnter2D(engine::Collider2D&) override { Note(id + ".Trigger"); }
    void Update() override {
        Note(id + ".Update");
        // Destruction waits for the end of the frame, so this object's LateUpdate and end-of-frame
        // routine still run before OnDisable and OnDestroy.
        if (destroyOnUpdate) engine::Destroy(&gameObject());
        // The load is only requested here. The old scene finishes its frame first, and the new one
        // is built afterwards.
        if (loadOnUpdate) engine::SceneManager::LoadScene("Second");
    }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }

    // Its second half resumes in the next frame, after "poll" and before "tweens".
    engine::Routine NextFrameRoutine() {
        Note(id + ".routine.first");
        co_await engine::NextFrame{};
        Note(id + ".routine.next");
    }
    // Started in Start, it resumes in the same frame, after "draw".
    engine::Routine EndOfFrameRoutine() {
        co_await engine::EndOfFrame{};
        Note(id + ".routine.eof");
    }
};

// One row. The first frame's expected events are worked out from the two flags, while the second
// frame's are listed in full.
struct FrameCase {
    const char* name;
    bool destroyOnUpdate;
    bool loadOnUpdate;
    std::vector<std::string> frame2; // what the second frame records
};

class FrameOrderTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameOrderTest, RunsThePhasesInOrder) {
    const FrameCase& fc = GetParam();
    // The build list is static and outlives a World, so the scenes of the previous row have to go
    // first.
    engine::SceneManager::ClearBuildList();
    engine::World world({.headless = true, .frameTime = 0.02, .seed = 1});
    world.SetDrawing(true);
    // Made before the scenes because both builders capture it by reference to set its target.
    auto& contacts = world.GetSubsystem<ContactSubsystem>();
    engine::SceneManager::AddToBuildList("First", [&](engine::Scene&) {
        auto* r = engine::CreateGameObject("a")->AddComponent<Recorder>();
        r->id = "a";
        r->destroyOnUpdate = fc.destroyOnUpdate;
        r->loadOnUpdate = fc.loadOnUpdate;
        contacts.target = r;
        Note("built First");
    });
    engine::SceneManager::AddToBuildList("Second", [&](engine::Scene&) {
        // Scene "Second" gets no contact target, so its step is followed directly by b.Update with
        // no trigger line.
        contacts.target = nullptr;
        engine::CreateGameObject("b")->AddComponent<Recorder>()->id = "b";
        Note("built Second");
    });
    engine::SceneManager::LoadScene("First");
    // Applying the load outside a frame keeps the build and wake events apart from those of frame
    // 1.
    world.ApplyPendingLoads();
    // Awake and OnEnable wait until the whole scene is built.
    EXPECT_EQ(g_events, (std::vector<std::string>{"built First", "a.Awake", "a.OnEnable"}));

    g_events.clear();
    world.Frame(); // 0.02 s: exactly one fixed step
    std::vector<std::string> frame1{"input",       "a.Start",        "a.routine.first", "a.FixedUpdate", "step",
                                    "a.Trigger",   "a.Update",       "poll",            "tweens",        "a.LateUpdate",
                                    "animate",     "draw",           "a.routine.eof"};
    if (fc.destroyOnUpdate) frame1.insert(frame1.end(), {"a.OnDisable", "a.OnDestroy"});
    // The old scene is torn down completely before the builder of the new one runs.
    if (fc.loadOnUpdate) frame1.insert(frame1.end(), {"a.OnDisable", "a.OnDestroy", "built Second", "b.Awake", "b.OnEnable"});
    EXPECT_EQ(g_events, frame1) << fc.name;

    g_events.clear();
    world.Frame();
    EXPECT_EQ(g_events, fc.frame2) << fc.name;
    // The next row compares the list before clearing it, so nothing of this frame may stay in it.
    g_events.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Frame, FrameOrderTest,
    ::testing::Values(
        FrameCase{"plain", false, false,
                  {"input", "a.FixedUpdate", "step", "a.Trigger", "a.Update", "poll", "a.routine.next", "tweens",
                   "a.LateUpdate", "animate", "draw"}},
        // A destroyed object's routines are dropped with it: nothing of "a" runs in the next frame.
        FrameCase{"destroyed", true, false, {"input", "step", "poll", "tweens", "animate", "draw"}},
        // The replacing load ran at the end of frame 1; the new scene starts in frame 2.
        FrameCase{"scene replaced", false, true,
                  {"input", "b.Start", "b.routine.first", "b.FixedUpdate", "step", "b.Update", "poll", "tweens",
                   "b.LateUpdate", "animate", "draw", "b.routine.eof"}}),
    [](const auto& info) {
        // GoogleTest does not allow spaces in test names, so "scene replaced" becomes
        // "scene_replaced".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(FrameTime, FixedStepsFollowAccumulatedGameTime) {
    engine::World world({.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    int steps = 0;
    struct Counter : engine::Subsystem {
        // GetSubsystem makes the Counter without arguments, so this has to be set before the first
        // frame, whose step would write through it.
        int* n;
        void FixedStep(float) override { ++*n; }
    };
    world.GetSubsystem<Counter>().n = &steps;
    for (int i = 0; i < 60; ++i) world.Frame();
    EXPECT_EQ(steps, 50); // one second of game time is fifty steps of 0.02 s
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-9);
    EXPECT_EQ(engine::Time::frameCount(), 60);

    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) world.Frame();
    EXPECT_EQ(steps, 50); // paused game time takes no steps
    // Real time goes on while game time is paused: 120 frames of 1/60 s make 2 seconds.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.0, 1e-9);
    world.Frame(5.0);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 3.0f); // a long frame is clamped
}

} // namespace
