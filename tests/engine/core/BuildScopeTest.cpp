// Build scopes hold back the wake of new objects; written against the entry headers alone, so those build together.
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/base.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/loop.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks that Awake is held back while a build scope is open and runs in creation order once the
// outermost one ends. Make gives a new object a Waker, whose Awake appends the object's name here,
// so the list shows who woke and in what order. It outlives each World, so a test clears it before
// making objects.
std::vector<std::string> g_woken;

struct Waker : engine::Behaviour {
    void Awake() override { g_woken.push_back(gameObject().name); }
};

engine::GameObject* Make(const std::string& name) {
    engine::GameObject* go = engine::CreateGameObject(name);
    go->AddComponent<Waker>();
    return go;
}

} // namespace

TEST(BuildScope, ObjectsMadeInsideWakeInCreationOrderWhenTheOutermostScopeEnds) {
    engine::World world;
    g_woken.clear();
    {
        engine::BuildScope outer;
        Make("a");
        {
            engine::BuildScope inner;
            Make("b");
        }
        EXPECT_TRUE(g_woken.empty()) << "an inner scope ending wakes nothing";
        Make("c");
    }
    // "b" keeps its place between "a" and "c" although its own scope ended first: creation order
    // counts, not the order in which scopes close.
    EXPECT_EQ(g_woken, (std::vector<std::string>{"a", "b", "c"}));
    Make("d");
    EXPECT_EQ(g_woken.back(), "d") << "outside a scope objects wake at once";
}

TEST(BuildScope, AnObjectDeactivatedInsideNeverWakes) {
    engine::World world;
    g_woken.clear();
    {
        engine::BuildScope build;
        // The Waker is already attached when the object is switched off. Only the open scope has
        // kept Awake from running by then.
        Make("probe")->SetActive(false);
        Make("kept");
    }
    EXPECT_EQ(g_woken, (std::vector<std::string>{"kept"}));
}
