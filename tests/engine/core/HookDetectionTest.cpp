// The world calls per-frame hooks only on components that declare them, wherever in the class tree they do.
#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"

#include <gtest/gtest.h>

namespace {

int g_calls = 0;

struct Idle : engine::Behaviour {};
struct PublicUpdate : engine::Behaviour {
    void Update() override { ++g_calls; }
};
struct PrivateUpdate : engine::Behaviour {
private:
    void Update() override { ++g_calls; } // not nameable from outside: still seen as declared
};
struct InheritedUpdate : PublicUpdate {}; // declares nothing itself, inherits a real hook
struct LateAndFixed : engine::Behaviour {
protected:
    void LateUpdate() override { g_calls += 10; }
    void FixedUpdate() override { g_calls += 100; }
};

TEST(HookDetection, FindsHooksDeclaredAnywhereBelowComponent) {
    static_assert(engine::Component::HooksOf<Idle>() == 0);
    static_assert(engine::Component::HooksOf<PublicUpdate>() == engine::Component::kUpdateHook);
    static_assert(engine::Component::HooksOf<PrivateUpdate>() == engine::Component::kUpdateHook);
    static_assert(engine::Component::HooksOf<InheritedUpdate>() == engine::Component::kUpdateHook);
    static_assert(engine::Component::HooksOf<LateAndFixed>() ==
                  (engine::Component::kLateUpdateHook | engine::Component::kFixedUpdateHook));

    engine::World world({.headless = true, .frameTime = 0.02, .seed = 1});
    auto* go = engine::CreateGameObject("hooks");
    go->AddComponent<Idle>();
    go->AddComponent<PublicUpdate>();
    go->AddComponent<PrivateUpdate>();
    go->AddComponent<InheritedUpdate>();
    go->AddComponent<LateAndFixed>();
    g_calls = 0;
    world.Frame(); // one fixed step of 0.02 s
    EXPECT_EQ(g_calls, 3 + 10 + 100);
}

} // namespace
