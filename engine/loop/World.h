// World: the running engine. Owns scenes, objects, routines and subsystems, and runs the frame in a fixed order.
#pragma once

#include "engine/loop/Subsystem.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Transform;
class Prefab;

/// How a world runs.
struct WorldDef {
    bool headless = true;               ///< virtual clock, no window
    double frameTime = 1.0 / 60.0;      ///< seconds per frame in headless runs
    unsigned seed = 0;                  ///< seed of engine::Random (0: from the clock unless headless)
};

/// The engine's one running world. The frame runs in this order:
///  1. input is read (Subsystem::ReadInput);
///  2. Start for every enabled component that has not started (after all Awakes of its scene);
///  3. fixed steps of 0.02 s while the accumulated time allows: every FixedUpdate, then Subsystem::FixedStep
///     (physics syncs moved transforms into bodies, steps, writes back, calls OnTriggerEnter2D/Exit2D);
///  4. Update;
///  5. Subsystem::Poll, then routines waiting for a frame, for seconds, for a condition or an operation resume;
///  6. tweens advance;
///  7. LateUpdate;
///  8. animators advance; the frame is drawn (when drawing is on);
///  9. routines waiting for the end of the frame resume;
/// 10. destroyed objects get OnDisable/OnDestroy and go; a pending scene load is applied (old objects destroyed,
///     the new scene built, its Awake/OnEnable run); Subsystem::EndFrame;
/// 11. with a window the application waits to meet the target frame rate; headless, nothing (the clock is virtual).
class World {
public:
    explicit World(WorldDef config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The running world; it must exist.
    static World& Get();
    /// True while a world exists.
    static bool Exists();

    /// Runs one frame covering `realDelta` real seconds (headless worlds pass their fixed frame time).
    void Frame(double realDelta);
    /// Runs one headless frame of the configured frame time.
    void Frame() { Frame(m_config.frameTime); }
    /// Applies a pending scene load now, outside a frame (hosts use it for the first scene).
    void ApplyPendingLoads();
    /// Whether drawing runs in phase 8 (on with a window; headless worlds draw only when asked).
    void SetDrawing(bool on) { m_drawing = on; }
    bool drawing() const { return m_drawing; }

    const WorldDef& config() const { return m_config; }
    Clock& clock() { return m_clock; }
    Scheduler& scheduler() { return m_scheduler; }

    /// The subsystem of type T, created on first use.
    template <class T>
    T& GetSubsystem() {
        if (T* found = FindSubsystem<T>()) return *found;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSubsystem(std::move(owned), SubsystemSlot<T>());
        return ref;
    }
    /// The subsystem of type T if it exists, else nullptr.
    template <class T>
    T* FindSubsystem() const {
        // Looked up by a slot per type, not by casting through the list: renderers and bodies ask on creation.
        const std::size_t slot = SubsystemSlot<T>();
        return slot < m_subsystemBySlot.size() ? static_cast<T*>(m_subsystemBySlot[slot]) : nullptr;
    }

    // Objects. Game code uses the free functions of engine/object/Objects.h.
    GameObject* NewObject(const std::string& name);
    GameObject* InstantiatePrefab(const std::shared_ptr<const Prefab>& prefab, Transform* parent);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    void RequestDestroyAfter(GameObject* object, float delay);
    void KeepAcrossLoads(GameObject* object);
    /// Calls fn for every object, scenes in load order (kept objects last), objects in creation order, until fn
    /// returns false.
    void ForEachObject(const std::function<bool(GameObject&)>& fn);

    // Scenes, for SceneManager.
    bool RequestLoad(int buildIndex, LoadSceneMode mode, const std::shared_ptr<AsyncOperation::State>& op, bool async);
    Scene& activeScene();
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return m_scenes; }
    Scene& keptScene() { return *m_keptScene; }

private:
    // Lifecycle plumbing: objects and components report their changes; game code never calls these.
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class BuildScope;
    void OnComponentAdded(Component& c);
    /// Drops a component from the frame's lists (before it is freed).
    void ForgetComponent(const Component* c);
    void OnActivationChanged(GameObject& go, bool nowActive);
    void OnEnabledChanged(Component& c, bool nowEnabled);
    void MoveToScene(GameObject& go, Scene& scene);
    /// Starts a build: Awake/OnEnable of objects made until the matching EndBuild wait for it (see BuildScope).
    void BeginBuild() { ++m_buildDepth; }
    /// Ends a build; at the outermost end, the new active objects wake in creation order.
    void EndBuild();

    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation::State> op;
        int readyFrame;
    };
    struct TimedDestroy {
        std::shared_ptr<LifeToken> life;
        GameObject* object;
        double at;
    };

    // A small number per subsystem type, handed out on first use.
    static std::size_t NextSubsystemSlot();
    template <class T>
    static std::size_t SubsystemSlot() {
        static const std::size_t slot = NextSubsystemSlot();
        return slot;
    }
    void AddSubsystem(std::unique_ptr<Subsystem> s, std::size_t slot);
    void Wake(GameObject& go);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunStarts();
    void RunFixedSteps();
    void ForEachLiveComponent(std::vector<Component*>& list, void (*hook)(Component&));
    void ProcessDestroys();
    void DestroyNow(GameObject& go);
    void CollectTree(GameObject& go, std::vector<GameObject*>& out);
    void FreeObjects(const std::vector<GameObject*>& dead);
    void ApplyLoads(bool onlyReady);
    void BuildScene(int buildIndex, LoadSceneMode mode);
    Scene* TargetScene();

    WorldDef m_config;
    Clock m_clock;
    Scheduler m_scheduler;
    std::vector<std::unique_ptr<Subsystem>> m_subsystems;
    std::vector<Subsystem*> m_subsystemBySlot;  // indexed by SubsystemSlot<T>()
    std::vector<std::unique_ptr<GameObject>> m_objects;
    // Components that declare FixedUpdate, Update and LateUpdate, each in creation order.
    std::vector<Component*> m_fixedUpdaters;
    std::vector<Component*> m_updaters;
    std::vector<Component*> m_lateUpdaters;
    std::vector<Component*> m_startQueue;
    std::vector<GameObject*> m_pendingWake;
    std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> m_destroyQueue; // with each target's life token
    std::vector<TimedDestroy> m_timedDestroys;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_keptScene;
    std::unique_ptr<Scene> m_emptyScene;
    Scene* m_buildTarget = nullptr;
    std::vector<PendingLoad> m_pendingLoads;
    unsigned long long m_nextSerial = 1;
    int m_buildDepth = 0;
    bool m_drawing = false;
    bool m_componentsDirty = false;
};

} // namespace engine
