// World: the frame loop, object lifecycles, destruction and scene loads.
#include "engine/loop/World.h"

#include "engine/base/CachedCast.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
// Runs the game's frame and owns its objects, scenes and subsystems. Frame calls the phases in a
// fixed order; hooks run from flat lists of component pointers, and Awake, OnEnable and Start are
// driven by flags on each component. Destruction and scene loads are only queued while hooks run
// and are carried out near the end of the frame, so pointers held by a running pass stay valid.
// During a build, waking is put off until the outermost EndBuild. The newest World is the one
// World::Get returns.
World* g_world = nullptr;
// Slack for rounding in summed times, so that a step or a timed destroy due now does not slip by a
// frame.
constexpr double kTimeEpsilon = 1e-7;
} // namespace

World::World(WorldDef config) : m_config(config) {
    if (g_world) Log::Error("A second world was created while one is running; the newest one is used.");
    g_world = this;
    unsigned seed = config.seed;
    // A seed of 0 means "pick one from the clock", but only with a window. A headless run keeps
    // the 0, so its random sequence repeats from run to run.
    if (seed == 0 && !config.headless)
        seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);
    m_drawing = !config.headless;
    m_keptScene = std::make_unique<Scene>();
    m_keptScene->m_name = "DontDestroyOnLoad";
    auto untitled = std::make_unique<Scene>();
    untitled->m_name = "Untitled";
    m_scenes.push_back(std::move(untitled));
}

World::~World() {
    m_scheduler.Clear();
    // Objects go before subsystems, so components can still unregister from them.
    for (auto& o : m_objects) o->m_dying = true;
    // These lists hold bare pointers into the objects freed next, so they are emptied first.
    m_fixedUpdaters.clear();
    m_updaters.clear();
    m_lateUpdaters.clear();
    while (!m_objects.empty()) m_objects.pop_back();
    // Last made goes first; a subsystem being destroyed is no longer found by the others.
    while (!m_subsystems.empty()) {
        std::unique_ptr<Subsystem> last = std::move(m_subsystems.back());
        m_subsystems.pop_back();
        // The slot is cleared while last still holds the subsystem; its destructor runs at the end
        // of this turn of the loop, when lookups by slot already give null.
        std::replace(m_subsystemBySlot.begin(), m_subsystemBySlot.end(), last.get(), static_cast<Subsystem*>(nullptr));
    }
    // A newer world may have taken over the global pointer, and it must keep it.
    if (g_world == this) g_world = nullptr;
}

// Needs a living world, since it dereferences the pointer unchecked; call Exists first where that
// is in doubt.
World& World::Get() { return *g_world; }
bool World::Exists() { return g_world != nullptr; }

std::size_t World::NextSubsystemSlot() {
    // The counter belongs to the program, not to a world, so a later world may use slots with gaps
    // between them. AddSubsystem fills such gaps with null.
    static std::size_t next = 0;
    return next++;
}

void World::AddSubsystem(std::unique_ptr<Subsystem> s, std::size_t slot) {
    if (m_subsystemBySlot.size() <= slot) m_subsystemBySlot.resize(slot + 1, nullptr);
    m_subsystemBySlot[slot] = s.get();
    m_subsystems.push_back(std::move(s));
    // The stable sort keeps subsystems of equal order in the order they were added: adding a
    // second 0 to orders 0 and 10 puts it between them. Sorting moves only the owning pointers, so
    // the addresses in m_subsystemBySlot stay right.
    std::stable_sort(m_subsystems.begin(), m_subsystems.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

// ---- the frame ---------------------------------------------------------------------------------------------

void World::Frame(double realDelta) {
    m_clock.BeginFrame(realDelta);
    for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->ReadInput();
    RunStarts();
    RunFixedSteps();
    ForEachLiveComponent(m_updaters, [](Component& c) { c.Update(); });
    for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->Poll();
    m_scheduler.ResumeFramePhase();
    // The time test only queues the object. It still gets its LateUpdate and is still drawn this
    // frame, and is freed by ProcessDestroys below. Setting at to -1 marks the entry as used for
    // the erase that follows.
    for (auto& t : m_timedDestroys)
        if (t.life->alive && m_clock.time + kTimeEpsilon >= t.at) {
            RequestDestroy(t.object);
            t.at = -1;
        }
    std::erase_if(m_timedDestroys, [](const TimedDestroy& t) { return t.at < 0 || !t.life->alive; });
    for (size_t i = 0; i < m_subsystems.size(); ++i)
        m_subsystems[i]->AdvanceTweens(m_clock.deltaTime, m_clock.unscaledDeltaTime);
    ForEachLiveComponent(m_lateUpdaters, [](Component& c) { c.LateUpdate(); });
    for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->AdvanceAnimation(m_clock.deltaTime);
    if (m_drawing)
        for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->Draw();
    m_scheduler.ResumeEndOfFramePhase();
    // Destroys come before loads, so objects already condemned are gone before a new scene is
    // built.
    ProcessDestroys();
    ApplyLoads(true);
    for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->EndFrame();
}

void World::RunStarts() {
    std::vector<Component*> queue;
    // Swapping the queue out lets Start hooks add components safely: those land in the fresh
    // m_startQueue and start next frame.
    queue.swap(m_startQueue);
    for (Component* c : queue) {
        if (c->m_started || c->m_dying) continue;
        if (c->m_enabledInFrame) {
            c->m_started = true;
            c->m_startQueued = false;
            c->Start();
        } else {
            // m_startQueued stays true here, so enabling the component later does not queue it a
            // second time.
            m_startQueue.push_back(c); // waits until it is active and enabled
        }
    }
}

void World::RunFixedSteps() {
    // Runs as many fixed steps as the elapsed time holds, none on a short frame, and leaves the
    // rest for later. If the step were 0.02, an accumulator of 0.05 would give two steps and keep
    // 0.01.
    while (m_clock.fixedAccumulator + kTimeEpsilon >= Clock::kFixedDelta) {
        m_clock.fixedAccumulator -= Clock::kFixedDelta;
        m_clock.inFixedStep = true;
        ForEachLiveComponent(m_fixedUpdaters, [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < m_subsystems.size(); ++i) m_subsystems[i]->FixedStep(Clock::kFixedDelta);
        m_clock.inFixedStep = false;
    }
}

void World::ForEachLiveComponent(std::vector<Component*>& list, void (*hook)(Component&)) {
    // Components added during the pass are appended and have not started, so they wait for the next frame.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->m_started && c->m_enabledInFrame) hook(*c);
    }
}

// ---- objects and lifecycles --------------------------------------------------------------------------------

Scene* World::TargetScene() { return m_buildTarget ? m_buildTarget : &activeScene(); }

// Additive loads append their scenes, so the first one stays active until a single load replaces
// them all. m_scenes must not be empty here.
Scene& World::activeScene() { return *m_scenes.front(); }

// m_objects owns the new object and the scene lists it by bare pointer. The transform is attached
// first, so it sits at the front of the object's components.
GameObject* World::NewObject(const std::string& name) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = name;
    go->m_serial = m_nextSerial++;
    go->m_scene = TargetScene();
    go->m_scene->m_objects.push_back(go);
    m_objects.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    t->m_objectSize = sizeof(Transform);
    go->m_transform = t.get();
    go->Attach(std::move(t));
    return go;
}

GameObject* World::InstantiatePrefab(const std::shared_ptr<const Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate was given no template.");
        return nullptr;
    }
    // The build scope holds back Awake until the parent is set and the prefab's build function has
    // added everything, so Awake sees the finished object.
    BeginBuild();
    GameObject* go = NewObject(prefab->name + "(Clone)");
    go->m_prefab = prefab;
    if (parent) go->transform().SetParent(parent, false);
    if (prefab->build) prefab->build(*go);
    EndBuild();
    return go;
}

void World::EndBuild() {
    if (--m_buildDepth > 0) return;
    std::vector<GameObject*> pending;
    // Hooks run by Wake may begin and end builds of their own, which fill m_pendingWake again; the
    // swap keeps this loop's list untouched.
    pending.swap(m_pendingWake);
    for (GameObject* go : pending) {
        go->m_wakePending = false;
        if (!go->m_dying && go->activeInHierarchy()) Wake(*go);
    }
}

// Takes a component out of every list that could still call it. Only lists named by its hook bits
// are searched, the same bits OnComponentAdded used to register it.
void World::ForgetComponent(const Component* c) {
    if (c->m_hooks & Component::kFixedUpdateHook) std::erase(m_fixedUpdaters, c);
    if (c->m_hooks & Component::kUpdateHook) std::erase(m_updaters, c);
    if (c->m_hooks & Component::kLateUpdateHook) std::erase(m_lateUpdaters, c);
    std::erase(m_startQueue, c);
}

void World::OnComponentAdded(Component& c) {
    if (c.m_hooks & Component::kFixedUpdateHook) m_fixedUpdaters.push_back(&c);
    if (c.m_hooks & Component::kUpdateHook) m_updaters.push_back(&c);
    if (c.m_hooks & Component::kLateUpdateHook) m_lateUpdaters.push_back(&c);
    GameObject& go = c.gameObject();
    // Components on an inactive object are registered but not woken; OnActivationChanged does that
    // when the object turns active.
    if (!go.activeInHierarchy()) return;
    if (m_buildDepth > 0) {
        // The flag puts an object in the list once, however many components it gains during the
        // build.
        if (!go.m_wakePending) {
            go.m_wakePending = true;
            m_pendingWake.push_back(&go);
        }
        return;
    }
    WakeComponent(c);
    EnableComponent(c);
}

void World::Wake(GameObject& go) {
    for (size_t i = 0; i < go.m_components.size(); ++i) {
        // Checked before each component, because an Awake or OnEnable may have switched the object
        // off. Components added by these hooks are reached too, and the flags make a second wake
        // do nothing.
        if (!go.activeInHierarchy() || go.m_dying) return;
        Component& c = *go.m_components[i];
        WakeComponent(c);
        EnableComponent(c);
    }
}

void World::WakeComponent(Component& c) {
    if (c.m_awoken) return;
    // Set before the call so that Awake, if it leads back here, does not run twice. A disabled
    // component is still awoken; only OnEnable and Start wait for it to be enabled.
    c.m_awoken = true;
    c.Awake();
}

void World::EnableComponent(Component& c) {
    if (!c.m_awoken || c.m_enabledInFrame || c.m_dying) return;
    if (!c.gameObject().activeInHierarchy() || !c.IsEnabledSelf()) return;
    // Set before OnEnable so that a hook which disables its own component gets the matching
    // OnDisable.
    c.m_enabledInFrame = true;
    if (!c.m_started && !c.m_startQueued) {
        c.m_startQueued = true;
        m_startQueue.push_back(&c);
    }
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    // OnDisable runs only after an OnEnable, so the two stay paired however often this is called.
    if (!c.m_enabledInFrame) return;
    c.m_enabledInFrame = false;
    c.OnDisable();
}

void World::OnActivationChanged(GameObject& go, bool nowActive) {
    if (nowActive) {
        if (m_buildDepth > 0) {
            if (!go.m_wakePending) {
                go.m_wakePending = true;
                m_pendingWake.push_back(&go);
            }
            return;
        }
        Wake(go);
        return;
    }
    for (size_t i = 0; i < go.m_components.size(); ++i) {
        Component& c = *go.m_components[i];
        DisableComponent(c);
        // Switching the object off stops its routines, whereas disabling a component in
        // OnEnabledChanged leaves them running.
        if (auto* b = CachedCast<Behaviour>(&c)) m_scheduler.StopAll(b, false);
    }
}

void World::OnEnabledChanged(Component& c, bool nowEnabled) {
    if (nowEnabled) {
        // During a build the component stays unawoken and EnableComponent returns at once; the
        // wake at the end of the build does both.
        if (!c.m_awoken && c.gameObject().activeInHierarchy() && m_buildDepth == 0) WakeComponent(c);
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

void World::ForEachObject(const std::function<bool(GameObject&)>& fn) {
    // The extra turn, with s equal to the scene count, visits the kept scene last. Returning false
    // from fn ends the whole walk.
    for (size_t s = 0; s <= m_scenes.size(); ++s) {
        Scene& scene = s < m_scenes.size() ? *m_scenes[s] : *m_keptScene;
        for (size_t i = 0; i < scene.m_objects.size(); ++i) {
            GameObject* go = scene.m_objects[i];
            if (go->m_dying) continue;
            if (!fn(*go)) return;
        }
    }
}

void World::MoveToScene(GameObject& go, Scene& scene) {
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* o : tree) {
        if (o->m_scene == &scene) continue;
        if (o->m_scene) std::erase(o->m_scene->m_objects, o);
        o->m_scene = &scene;
        scene.m_objects.push_back(o);
    }
}

void World::KeepAcrossLoads(GameObject* object) {
    if (!object) return;
    // Moves the whole tree from its root, even when given a child. Single loads tear down only
    // m_scenes, so the kept scene survives them.
    MoveToScene(object->transform().root().gameObject(), *m_keptScene);
}

// ---- destruction -------------------------------------------------------------------------------------------

void World::RequestDestroy(GameObject* object) {
    if (!object || object->m_destroyRequested) return;
    object->m_destroyRequested = true;
    m_destroyQueue.emplace_back(object, object->lifeToken());
}

void World::RequestDestroy(Component* component) {
    if (!component || component->m_destroyRequested) return;
    // The object keeps its own pointer to its transform, so removing just that component would
    // leave the pointer dangling.
    if (CachedCast<Transform>(component)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object.");
        return;
    }
    component->m_destroyRequested = true;
    m_destroyQueue.emplace_back(component, component->lifeToken());
}

void World::RequestDestroyAfter(GameObject* object, float delay) {
    if (!object) return;
    m_timedDestroys.push_back({object->lifeToken(), object, m_clock.time + delay});
}

void World::CollectTree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectTree(child->gameObject(), out);
}

void World::ProcessDestroys() {
    // OnDestroy hooks may request more destroys; the loop goes on until none are left, so they all
    // go in the same call.
    while (!m_destroyQueue.empty()) {
        // Each request carries its target's life token from the moment it was made: a request made while a
        // scene is torn down (a trigger exit destroying a bullet) may name an object that teardown frees first.
        std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> batch;
        batch.swap(m_destroyQueue);
        for (auto& [o, life] : batch) {
            // The token must be read first: if the target was freed, o points to nothing and may
            // not be touched.
            if (!life->alive || o->m_dying) continue;
            if (auto* go = CachedCast<GameObject>(o)) {
                DestroyNow(*go);
                continue;
            }
            auto* c = static_cast<Component*>(o);
            c->m_dying = true;
            DisableComponent(*c);
            if (auto* b = CachedCast<Behaviour>(c)) m_scheduler.StopAll(b, true);
            if (c->m_awoken) c->OnDestroy();
            // The lists must drop the pointer before the erase below frees the component.
            ForgetComponent(c);
            auto& comps = c->gameObject().m_components;
            auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
            if (it != comps.end()) comps.erase(it);
        }
    }
}

// Works in passes over the tree: mark all as dying, disable all, then run every OnDestroy, and
// only then free. An OnDestroy can therefore still reach its parent or children.
void World::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) go->m_dying = true;
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->m_components.size(); ++i) DisableComponent(*go->m_components[i]);
    for (GameObject* go : tree)
        for (size_t i = 0; i < go->m_components.size(); ++i) {
            Component& c = *go->m_components[i];
            if (auto* b = CachedCast<Behaviour>(&c)) m_scheduler.StopAll(b, true);
            if (c.m_awoken) c.OnDestroy();
        }
    root.transform().DetachFromParent();
    FreeObjects(tree);
}

void World::FreeObjects(const std::vector<GameObject*>& dead) {
    if (dead.empty()) return;
    auto dying = [](const Component* c) { return c->m_dying || c->gameObject().m_dying; };
    // The test reads the components and their objects, so the lists have to be cleaned while both
    // still exist.
    std::erase_if(m_fixedUpdaters, dying);
    std::erase_if(m_updaters, dying);
    std::erase_if(m_lateUpdaters, dying);
    std::erase_if(m_startQueue, dying);
    std::erase_if(m_pendingWake, [](const GameObject* g) { return g->m_dying; });
    std::vector<Scene*> scenes;
    for (GameObject* go : dead) {
        // Tokens outlive their objects, so queued and timed destroys that hold one can see the
        // target is gone.
        go->lifeToken()->alive = false;
        for (auto& c : go->m_components) c->lifeToken()->alive = false;
        if (go->m_scene && std::find(scenes.begin(), scenes.end(), go->m_scene) == scenes.end())
            scenes.push_back(go->m_scene);
    }
    // One pass per scene, not one search per object: a level of thousands of cells goes in linear time.
    for (Scene* scene : scenes) std::erase_if(scene->m_objects, [](const GameObject* g) { return g->m_dying; });
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& g) { return g->m_dying; });
}

// ---- scene loads -------------------------------------------------------------------------------------------

bool World::RequestLoad(int buildIndex, LoadSceneMode mode, const std::shared_ptr<AsyncOperation::State>& op,
                        bool async) {
    const auto& list = SceneManager::buildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Errorf("Scene with build index {} is not in the build list.", buildIndex);
        return false;
    }
    // A plain load is ready at the end of the current frame, an async one a frame later: asked for
    // in frame 100, they are applied at the end of frames 100 and 101.
    m_pendingLoads.push_back({buildIndex, mode, op, m_clock.frameCount + (async ? 1 : 0)});
    return true;
}

// Applies queued loads at once, async ones included, instead of waiting for the end of a frame.
void World::ApplyPendingLoads() {
    ProcessDestroys();
    ApplyLoads(false);
}

void World::ApplyLoads(bool onlyReady) {
    std::vector<PendingLoad> ready;
    std::vector<PendingLoad> later;
    for (auto& p : m_pendingLoads) (!onlyReady || p.readyFrame <= m_clock.frameCount ? ready : later).push_back(p);
    // Put back before any scene is built, so loads requested while building are appended here and
    // wait for the next call.
    m_pendingLoads = std::move(later);
    for (auto& p : ready) {
        BuildScene(p.buildIndex, p.mode);
        if (p.op) p.op->done = true;
    }
}

void World::BuildScene(int buildIndex, LoadSceneMode mode) {
    const SceneEntry& entry = SceneManager::buildList()[static_cast<size_t>(buildIndex)];
    if (mode == LoadSceneMode::Single) {
        for (auto& scene : m_scenes) {
            scene->m_loaded = false;
            for (GameObject* root : scene->GetRootGameObjects())
                if (!root->m_dying) DestroyNow(*root);
        }
        // Must run before the scenes are cleared, since the objects still to be freed point to
        // their scene.
        ProcessDestroys(); // requests made by OnDestroy hooks
        m_scenes.clear();
        m_clock.levelLoadTime = m_clock.time;
    }
    auto scene = std::make_unique<Scene>();
    scene->m_name = entry.name;
    scene->m_buildIndex = buildIndex;
    Scene* raw = scene.get();
    m_scenes.push_back(std::move(scene));
    Scene* previous = m_buildTarget;
    // New objects go to this scene while its build function runs. The old target is restored
    // before EndBuild, so what an Awake creates there goes to the active scene unless an outer
    // build has set a target.
    m_buildTarget = raw;
    BeginBuild();
    if (entry.build) entry.build(*raw);
    m_buildTarget = previous;
    EndBuild();
    Log::Infof("Scene \"{}\" loaded.", entry.name);
}

} // namespace engine
