// GameObject: a named, tagged, layered scene object holding a transform and components.
#pragma once

#include "engine/base/CachedCast.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Prefab;

/// A scene object. It owns its components (in add order, the transform first); the world owns the object.
/// Create objects with CreateGameObject or Instantiate (engine/object/Objects.h), never with new.
class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    /// The physics layer (0 is "Default").
    int layer() const { return m_layer; }
    /// Sets the layer; components hear of it at once (physics moves the fixtures to the new layer).
    void SetLayer(int layer);

    /// The object's transform (a RectTransform for UI objects).
    Transform& transform() const { return *m_transform; }

    /// Adds a component of type T, built with the arguments. Its Awake and OnEnable run at once when the object
    /// is active, unless a scene or template is being built, in which case they run when the build ends.
    /// Adding a Transform subtype (RectTransform) replaces the transform, keeping its hierarchy and placement.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = Make<T>(std::forward<A>(args)...);
        T* c = owned.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(owned));
        } else {
            Attach(std::move(owned));
        }
        return c;
    }

    /// Adds a component of type T like AddComponent, letting `setup(T&)` set it up first: the component is on
    /// the object already, but its Awake and OnEnable have not run (a collider told to feed a composite never
    /// builds shapes of its own). Not for Transform subtypes.
    template <class T, class Setup>
    T* AddComponentWith(Setup&& setup) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                      "AddComponentWith needs a Component type other than a transform");
        auto owned = Make<T>();
        T* c = owned.get();
        Join(std::move(owned));
        setup(*c);
        Announce(*c);
        return c;
    }

    /// The first component of type T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = CachedCast<T>(c.get())) return t;
        return nullptr;
    }
    /// Every component of type T, in add order.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// The first component of type T on this object or its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every component of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The first component of type T on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = m_transform; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    /// Every component, in add order.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// Activates or deactivates the object; its descendants follow in the hierarchy.
    void SetActive(bool active);
    /// The object's own active flag.
    bool activeSelf() const { return m_activeSelf; }
    /// True when the object and all its ancestors are active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Whether the tag equals the given one.
    bool CompareTag(const std::string& t) const { return tag == t; }
    /// The scene the object belongs to.
    Scene* scene() const { return m_scene; }
    /// The template this object was made from, or nullptr.
    const std::shared_ptr<const Prefab>& prefab() const { return m_prefab; }
    /// Creation order number, unique for the run.
    unsigned long long serial() const { return m_serial; }

private:
    friend class World;
    friend class Transform;
    GameObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components)
            if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
        for (Transform* child : m_transform->children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    // A new component of type T, knowing its size and which frame hooks it declares.
    template <class T, class... A>
    static std::unique_ptr<T> Make(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        owned->m_objectSize = sizeof(T);
        owned->m_hooks = Component::HooksOf<T>();
        return owned;
    }
    void Attach(std::unique_ptr<Component> c);
    // Attach in two steps: the component joins the object, then the world hears of it (Awake, OnEnable).
    void Join(std::unique_ptr<Component> c);
    void Announce(Component& c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void UpdateActiveInHierarchy(bool parentActive);

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    std::shared_ptr<const Prefab> m_prefab;
    unsigned long long m_serial = 0;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_wakePending = false;
};

} // namespace engine
