// Singleton<T>: the per-type scene singleton, found in the loaded scenes or created on demand.
#pragma once

#include "core/BaseBehaviour.h"
#include "core/TypeName.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"

#include <mutex>

/// Base of a component of which one instance serves the whole game; T is the concrete component type.
/// A second one created while the first is alive destroys its own scene object. Subclasses that override
/// Awake or OnDestroy call the Singleton versions.
template <class T>
class Singleton : public Kelvo::Trezmo::BaseBehaviour {
public:
    /// The instance: the one registered, else the first T on an active object of the loaded scenes, else a new
    /// T on a new object named "<qualified type name> (Singleton)" that survives scene loads. Without a running
    /// world it logs an error and returns nullptr.
    static T* Instance() {
        std::lock_guard guard(m_Lock);
        if (!engine::World::Exists()) {
            engine::Log::Errorf("{}: no world is running, so there is no instance.", Kelvo::QualifiedTypeName<T>());
            return nullptr;
        }
        if (!s_Instance) s_Instance = engine::FindObjectOfType<T>();
        if (!s_Instance) {
            engine::GameObject* go = engine::CreateGameObject(Kelvo::QualifiedTypeName<T>() + " (Singleton)");
            s_Instance = go->AddComponent<T>();
            engine::DontDestroyOnLoad(go);
        }
        return s_Instance.get();
    }
    /// Stores the given component as the instance.
    static void Instance(T* value) { s_Instance = value; }
    /// True when the stored instance is a live object.
    static bool s_InstanceExists() { return static_cast<bool>(s_Instance); }

    /// Creation hook: a second instance removes its whole object; otherwise this one becomes the instance.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (s_Instance && s_Instance.get() != self) {
            engine::Destroy(&gameObject());
            return;
        }
        s_Instance = self;
    }
    /// Destroy hook: releases the fields, then stops being the instance.
    void OnDestroy() override {
        BaseBehaviour::OnDestroy();
        if (s_Instance.get() == static_cast<T*>(this)) s_Instance.reset();
    }

protected:
    // Recursive, as a component's own creation hook may ask for its instance while Instance creates it.
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> s_Instance;
};
