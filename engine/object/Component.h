// Component: a piece of behaviour or data on a game object, with the engine's lifecycle hooks.
#pragma once

#include "engine/base/CachedCast.h"
#include "engine/object/Object.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;

/// Base of everything attached to a GameObject. The object owns its components; the engine calls the hooks
/// in the order of the frame (see engine/loop/World.h). Every hook is empty by default.
class Component : public Object {
public:
    ~Component() override = default;

    /// The object this component is attached to.
    GameObject& gameObject() const { return *m_gameObject; }
    /// The object's transform.
    Transform& transform() const;
    /// Shortcut for gameObject().GetComponent<T>(): the first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : siblings())
            if (auto* t = CachedCast<T>(c.get())) return t;
        return nullptr;
    }
    /// Every component of this component's object, in add order (itself included).
    const std::vector<std::unique_ptr<Component>>& siblings() const;
    /// Whether the object's tag equals the given one.
    bool CompareTag(const std::string& tag) const;
    /// True when this component takes part in the frame: always for a plain component, `enabled` for a behaviour.
    virtual bool IsEnabledSelf() const { return true; }
    /// True when the object is active in the hierarchy and this component is enabled.
    bool isActiveAndEnabled() const;
    /// Size in bytes of the concrete object, recorded when the component was added (used to find its fields).
    std::size_t objectSize() const { return m_objectSize; }

    /// Runs once, when the component first becomes active (after its whole scene or template was built).
    virtual void Awake() {}
    /// Runs each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Runs before the component's first Update, in the first frame in which it is active and enabled.
    virtual void Start() {}
    /// Runs every physics step of 0.02 s.
    virtual void FixedUpdate() {}
    /// Runs every frame.
    virtual void Update() {}
    /// Runs every frame after routines and tweens.
    virtual void LateUpdate() {}
    /// Runs each time the component stops being active and enabled.
    virtual void OnDisable() {}
    /// Runs once when the component is destroyed, at the end of the frame.
    virtual void OnDestroy() {}
    /// A trigger contact began with the other collider during the last physics step.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    /// A trigger contact ended with the other collider during the last physics step.
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    /// The object's layer changed (physics puts the change on its fixtures at once).
    virtual void OnLayerChanged() {}
    /// The object's world transform was set from outside the physics step (bodies pick the change up).
    virtual void OnTransformChanged() {}

    /// Bits of the per-frame hooks a component type declares itself.
    enum HookBits : unsigned char { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    /// Which of FixedUpdate, Update and LateUpdate the type T declares (an override anywhere below Component).
    /// The world calls each hook only on components that declare it, so idle cells cost nothing per frame.
    template <class T>
    static constexpr unsigned char HooksOf() {
        return (Declares<T>(kFixedUpdateHook) ? kFixedUpdateHook : 0) | (Declares<T>(kUpdateHook) ? kUpdateHook : 0) |
               (Declares<T>(kLateUpdateHook) ? kLateUpdateHook : 0);
    }
    /// The hooks recorded for this component when it was added.
    unsigned char hooks() const { return m_hooks; }

private:
    friend class World;
    friend class GameObject;

    // The member pointer's class is the class that declares the hook last; a hook redeclared as non-public
    // cannot be named from here, which also means it was overridden.
    template <class T>
    static constexpr bool Declares(HookBits hook) {
        using Base = void (Component::*)();
        if (hook == kFixedUpdateHook) {
            if constexpr (requires { &T::FixedUpdate; }) return !std::is_same_v<decltype(&T::FixedUpdate), Base>;
            else return true;
        }
        if (hook == kUpdateHook) {
            if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), Base>;
            else return true;
        }
        if constexpr (requires { &T::LateUpdate; }) return !std::is_same_v<decltype(&T::LateUpdate), Base>;
        else return true;
    }

    GameObject* m_gameObject = nullptr;
    unsigned char m_hooks = 0;
    std::size_t m_objectSize = 0;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledInFrame = false; // OnEnable ran and OnDisable has not yet
};

} // namespace engine