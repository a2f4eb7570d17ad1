// Object lifecycles: Awake after a build, deferred wake of inactive objects, Ref, templates, finding, scene loads.
#include "engine/loop/World.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks when objects wake, start, disable and go, and how templates, searches, scene loads and
// parented transforms treat them. Probe writes its hooks with its id to this log, so many tests
// compare the whole sequence. The fixture gives each test a new World and clears the log, the
// build list and the registered resources, which are shared between tests. Hooks such as Start,
// and destruction, need a call to world.Frame(), while an applied load needs either a frame or
// ApplyPendingLoads.
std::vector<std::string> g_log;

struct Probe : engine::Behaviour {
    std::string id = "?";
    engine::Ref<engine::GameObject> sibling;
    // Records whether the sibling was already set when Awake ran, which tells a wake after the
    // build from one during it.
    bool siblingSeenInAwake = false;
    void Awake() override {
        g_log.push_back(id + ".Awake");
        siblingSeenInAwake = static_cast<bool>(sibling);
    }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // Scenes and resources are held statically, not by the World, so entries of an earlier
        // test would otherwise still be found.
        engine::SceneManager::ClearBuildList();
        engine::Resources::Clear();
    }
    engine::World world{{.headless = true, .frameTime = 1.0 / 60.0, .seed = 1}};
};

// Returns a recipe, not an object: the function inside runs for each Instantiate and builds a
// fresh root and child.
engine::PrefabPtr TwoPartTemplate() {
    return engine::MakePrefab("Thing", [](engine::GameObject& root) {
        auto* p = root.AddComponent<Probe>();
        p->id = "root";
        auto* child = engine::CreateGameObject("child");
        // With false the child keeps its local values instead of its world placement; the local
        // position is then set relative to the root.
        child->transform().SetParent(&root.transform(), false);
        child->transform().SetLocalPosition({1, 0, 0});
        child->AddComponent<Probe>()->id = "child";
        p->sibling = child; // set after the root's component was added: Awake must not have run yet
    });
}

TEST_F(LifecycleTest, TemplateWakesAfterTheWholeTreeIsBuilt) {
    engine::GameObject* go = engine::Instantiate(TwoPartTemplate(), nullptr, glm::vec3(5, 0, 0));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "Thing(Clone)");
    EXPECT_TRUE(go->GetComponent<Probe>()->siblingSeenInAwake);
    // Each object gets Awake and OnEnable together, the root before its child. Start is absent
    // because no frame has run yet.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    // The root stands at x = 5 and the child is offset by 1, so its world x is 6.
    EXPECT_FLOAT_EQ(go->transform().Find("child")->position().x, 6.0f);

    // A copy of an object made from a template builds the same template again.
    engine::GameObject* copy = engine::Instantiate(*go);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the name of the copied object, not to that of the template, so it
    // appears twice.
    EXPECT_EQ(copy->name, "Thing(Clone)(Clone)");
    EXPECT_NE(copy->transform().Find("child"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndStartsOnce) {
    auto* go = engine::CreateGameObject("late");
    // Switched off before the Probe is added, so adding it wakes nothing, and neither does the
    // frame that follows.
    go->SetActive(false);
    go->AddComponent<Probe>()->id = "p";
    world.Frame();
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    world.Frame();
    // Off and on again after Start has run adds only OnDisable and OnEnable; Awake and Start
    // happen once in an object's life.
    go->SetActive(false);
    go->SetActive(true);
    world.Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    auto* parent = engine::CreateGameObject("parent");
    auto* child = engine::CreateGameObject("child");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // The child's own flag is untouched; only the combined state, which takes in the parents,
    // turns false.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The search covers the parent itself and still gives null although every object has a
    // Transform, because inactive objects are skipped unless true is passed.
    EXPECT_EQ(parent->GetComponentInChildren<engine::Transform>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<engine::Transform>(true), nullptr);
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, RefEmptiesAtTheEndOfTheFrameOfDestroy) {
    auto* go = engine::CreateGameObject("doomed");
    auto* child = engine::CreateGameObject("child");
    child->transform().SetParent(&go->transform());
    auto* probe = child->AddComponent<Probe>();
    probe->id = "c";
    engine::Ref<engine::GameObject> ref(go);
    // This one follows a component on the child, to show that a Ref to a component empties too
    // when only the parent was named in Destroy.
    engine::Ref<Probe> childRef(probe);
    engine::Destroy(go);
    // Destroy only marks the object, which stays usable until the frame ends.
    EXPECT_TRUE(ref);
    world.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(g_log.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DestroyAfterADelay) {
    auto* go = engine::CreateGameObject("timed");
    engine::Ref<engine::GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    while (engine::Time::time() < 0.45) world.Frame();
    // The loop stops soon after 0.45 s of game time, before the 0.5 s delay has run out, so the
    // object must still be there.
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) world.Frame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindsByTypeAndTagAmongActiveObjectsInCreationOrder) {
    auto* a = engine::CreateGameObject("a");
    a->AddComponent<Probe>()->id = "a";
    auto* b = engine::CreateGameObject("b");
    b->AddComponent<Probe>()->id = "b";
    b->tag = "Coin";
    // Both objects match; the one created first is returned.
    EXPECT_EQ(engine::FindObjectOfType<Probe>()->id, "a");
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 2u);
    EXPECT_EQ(engine::FindWithTag("Coin"), b);
    b->SetActive(false);
    EXPECT_EQ(engine::FindWithTag("Coin"), nullptr);
    a->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    // Passing true includes inactive objects, and creation order still decides between "a" and
    // "b".
    EXPECT_EQ(engine::FindObjectOfType<Probe>(true)->id, "a");
}

TEST_F(LifecycleTest, ReplacingLoadKeepsOnlyObjectsMarkedToSurvive) {
    // Declared outside the builder so that both objects can be followed after their scene has been
    // replaced.
    engine::Ref<engine::GameObject> kept, dropped;
    engine::SceneManager::AddToBuildList("One", [&](engine::Scene&) {
        kept = engine::CreateGameObject("kept");
        dropped = engine::CreateGameObject("dropped");
        engine::DontDestroyOnLoad(kept.get());
    });
    engine::SceneManager::AddToBuildList("Two", [](engine::Scene&) { engine::CreateGameObject("two"); });
    engine::SceneManager::LoadScene("One");
    world.ApplyPendingLoads();
    // Thirty frames of 1/60 s make 0.5 s, enough to see the time since the load grow past 0.4
    // before the next load resets it.
    for (int i = 0; i < 30; ++i) world.Frame();
    EXPECT_GT(engine::Time::timeSinceLevelLoad(), 0.4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "One");
    // The index counts from 0 in the order scenes were added, so 1 means "Two".
    engine::SceneManager::LoadScene(1);
    EXPECT_TRUE(dropped) << "a load is applied at the end of the frame";
    world.Frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Two");
    // The load was applied at the end of the last frame, so no time has been counted for the new
    // scene yet.
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.0, 1e-9);
    EXPECT_NE(engine::FindByName("two"), nullptr);
    // A name that is not in the build list makes LoadScene return false.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
}

// Asks for the extra scene from a routine and notes the frame in which the routine goes on, so the
// test can tell when the load was applied from when the waiting code heard of it.
struct Loader : engine::Behaviour {
    bool done = false;
    int loadedFrame = 0;
    void Start() override { StartRoutine(Load()); }
    engine::Routine Load() {
        // The routine is suspended here until the load has completed; the operation it gets back
        // is then asked whether it is done.
        auto op = co_await engine::SceneManager::LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
        done = op.IsDone();
        loadedFrame = engine::Time::frameCount();
    }
};

TEST_F(LifecycleTest, AdditiveAsyncLoadCompletesOnALaterFrameAndCanBeAwaited) {
    engine::SceneManager::AddToBuildList("Main", [](engine::Scene&) { engine::CreateGameObject("main"); });
    engine::SceneManager::AddToBuildList("Extra", [](engine::Scene&) { engine::CreateGameObject("extra"); });
    engine::SceneManager::LoadScene("Main");
    world.ApplyPendingLoads();
    auto* loader = engine::CreateGameObject("loader")->AddComponent<Loader>();
    world.Frame(); // frame 1 asks for the load
    EXPECT_EQ(engine::FindByName("extra"), nullptr);
    // The scene exists after this frame, but the routine resumes only in frame 3, so done is still
    // false here.
    world.Frame(); // applied at the end of frame 2
    EXPECT_NE(engine::FindByName("extra"), nullptr);
    EXPECT_FALSE(loader->done);
    world.Frame();
    EXPECT_TRUE(loader->done);
    EXPECT_EQ(loader->loadedFrame, 3);
    EXPECT_NE(engine::FindByName("extra"), nullptr);
    EXPECT_NE(engine::FindByName("main"), nullptr) << "an additive load keeps the loaded scenes";
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    // An additive load does not change which scene is active.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(LifecycleTest, ResourcesFindRegisteredTemplatesThenAskLoaders) {
    engine::Resources::Register("Prefabs/Thing", TwoPartTemplate());
    // A loader sees the requested path and returns null for one it does not handle.
    // "Prefabs/Missing" is neither registered nor taken by this loader, so Load gives null.
    engine::Resources::AddLoader([](const std::string& path) -> engine::PrefabPtr {
        if (path.rfind("Prefabs/Levels/", 0) != 0) return nullptr;
        // "Prefabs/Levels/" is 15 characters long, so "Prefabs/Levels/level_1_0" leaves
        // "level_1_0" as the name.
        return engine::MakePrefab(path.substr(15), [](engine::GameObject&) {});
    });
    EXPECT_NE(engine::Resources::Load("Prefabs/Thing"), nullptr);
    ASSERT_NE(engine::Resources::Load("Prefabs/Levels/level_1_0"), nullptr);
    EXPECT_EQ(engine::Resources::Load("Prefabs/Levels/level_1_0")->name, "level_1_0");
    EXPECT_EQ(engine::Resources::Load("Prefabs/Missing"), nullptr);
}

TEST(TransformTest, WorldPlacementThroughRotatedScaledParents) {
    engine::World world({.headless = true});
    auto* parent = engine::CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = engine::CreateGameObject("child");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: local (1, 0) doubled is (2, 0), turned by 90 degrees is
    // (0, 2), and moved by (10, 0) is (10, 2).
    glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(child->transform().rotation(), 90, 1e-5);

    // Keeping the world placement while changing parents.
    child->transform().SetParent(nullptr, true);
    // Without a parent, local and world values are the same, so the world y of 2 and the inherited
    // scale of 2 now appear as local ones.
    EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-5);
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
    child->transform().SetParent(&parent->transform(), true);
    // Going back under the parent undoes its position, rotation and scale, which brings back the
    // local x of 1 while the world position stays put.
    EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 2, 1e-5);

    auto* second = engine::CreateGameObject("second");
    second->transform().SetParent(&parent->transform());
    child->transform().SetAsLastSibling();
    // The parent has two children, so the last place is index 1; "second" moves to 0 and can still
    // be found by name.
    EXPECT_EQ(child->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform().Find("second"), &second->transform());
}

} // namespace

// Destroys another object when it is disabled, as a play area destroys a bullet whose trigger contact ends.
struct DestroysOnDisable : engine::Behaviour {
    // As a Ref it is empty once the victim is gone, so OnDisable asks for nothing when the victim
    // was torn down first.
    engine::Ref<engine::GameObject> victim;
    void OnDisable() override {
        if (victim) engine::Destroy(victim.get());
    }
};

TEST_F(LifecycleTest, ADestroyAskedForDuringASceneLoadOfAnObjectThatLoadFreesIsDropped) {
    // Both orders: the victim is torn down before or after the object that asks for its destruction.
    for (bool victimFirst : {true, false}) {
        SCOPED_TRACE(victimFirst);
        // The builder captures this round's order, so the scenes of the previous round must not
        // stay in the list.
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("One", [victimFirst](engine::Scene&) {
            // Creation order sets the teardown order: the victim is made either here, before the
            // asker, or after it.
            engine::GameObject* victim = victimFirst ? engine::CreateGameObject("victim") : nullptr;
            auto* asker = engine::CreateGameObject("asker")->AddComponent<DestroysOnDisable>();
            if (!victim) victim = engine::CreateGameObject("victim");
            asker->victim = victim;
        });
        engine::SceneManager::AddToBuildList("Two", [](engine::Scene&) { engine::CreateGameObject("two"); });
        engine::SceneManager::LoadScene("One");
        world.ApplyPendingLoads();
        world.Frame();
        engine::SceneManager::LoadScene("Two");
        // Tearing down scene "One" disables the asker, which asks to destroy an object that the
        // same load is removing.
        world.ApplyPendingLoads();
        // Destroy requests are carried out at the end of a frame, so one kept from the load would
        // reach an object that no longer exists here.
        world.Frame();
        EXPECT_EQ(engine::FindByName("victim"), nullptr);
        EXPECT_NE(engine::FindByName("two"), nullptr);
    }
}
