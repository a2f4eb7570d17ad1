// Creating, destroying and finding scene objects in the running world.
#pragma once

#include "engine/loop/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A new empty active object in the scene being built, or else in the active scene.
GameObject* CreateGameObject(const std::string& name);

/// Builds the template as a new object named "<template>(Clone)". Its Awake/OnEnable run after the whole tree is
/// built. With a parent it becomes the parent's child; position and rotation, when given, are world values.
GameObject* Instantiate(const PrefabPtr& prefab, Transform* parent = nullptr,
                        std::optional<glm::vec3> position = std::nullopt, std::optional<float> rotationDeg = std::nullopt);
/// Builds the template again from which the existing object was made; nullptr (and an error line) when it has none.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        std::optional<glm::vec3> position = std::nullopt, std::optional<float> rotationDeg = std::nullopt);

/// Destroys the object and its descendants at the end of the frame (OnDisable, then OnDestroy, then gone).
void Destroy(GameObject* object);
/// Destroys one component at the end of the frame.
void Destroy(Component* component);
/// Destroys the object after `delay` game seconds.
void Destroy(GameObject* object, float delay);
/// Keeps the object's root hierarchy alive across replacing scene loads.
void DontDestroyOnLoad(GameObject* object);

/// The first active component of type T, scenes in load order, objects in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Get().ForEachObject([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return true;
        if (T* t = go.GetComponent<T>()) {
            found = t;
            return false;
        }
        return true;
    });
    return found;
}

/// Every active component of type T, in the same order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Get().ForEachObject([&](GameObject& go) {
        if (includeInactive || go.activeInHierarchy())
            for (T* t : go.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

/// The first active object with the tag, or nullptr.
GameObject* FindWithTag(const std::string& tag);
/// Every active object with the tag.
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
/// The first active object with the name, or nullptr.
GameObject* FindByName(const std::string& name, bool includeInactive = false);

} // namespace engine
