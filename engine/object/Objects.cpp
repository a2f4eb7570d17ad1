// Creating, destroying and finding scene objects.
#include "engine/object/Objects.h"

#include "engine/base/Log.h"
#include "engine/loop/BuildScope.h"

namespace engine {

// Passes the creation, destruction and lookup of scene objects on to the World, keeping no state
// here. Copying an object goes back through the template it was made from, and a copy with a given
// place is built inside a BuildScope. The searches hand the world a callback that returns false to
// stop the walk and true to go on.
GameObject* CreateGameObject(const std::string& name) { return World::Get().NewObject(name); }

GameObject* Instantiate(const PrefabPtr& prefab, Transform* parent, std::optional<glm::vec3> position,
                        std::optional<float> rotationDeg) {
    World& w = World::Get();
    if (!position && !rotationDeg) return w.InstantiatePrefab(prefab, parent);
    // Place the root before its components wake, as a template placed at a position would be.
    BuildScope build;
    GameObject* go = w.InstantiatePrefab(prefab, parent);
    if (go) {
        // These setters take world values, so the parent's placement is divided out. A value that
        // was not given leaves what the template set.
        if (position) go->transform().SetPosition(*position);
        if (rotationDeg) go->transform().SetRotation(*rotationDeg);
    }
    return go;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, std::optional<glm::vec3> position,
                        std::optional<float> rotationDeg) {
    // A copy is a fresh build of the template, so apart from the name, changes made to the
    // original since it was built do not carry over.
    if (!original.prefab()) {
        Log::Errorf("\"{}\" was not made from a template and cannot be copied.", original.name);
        return nullptr;
    }
    GameObject* go = Instantiate(original.prefab(), parent, position, rotationDeg);
    // Replaces the name from the build with one based on the original's present name: copying
    // "Crate(Clone)" gives "Crate(Clone)(Clone)".
    if (go) go->name = original.name + "(Clone)";
    return go;
}

void Destroy(GameObject* object) { World::Get().RequestDestroy(object); }
void Destroy(Component* component) { World::Get().RequestDestroy(component); }
void Destroy(GameObject* object, float delay) { World::Get().RequestDestroyAfter(object, delay); }
void DontDestroyOnLoad(GameObject* object) { World::Get().KeepAcrossLoads(object); }

GameObject* FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::Get().ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.CompareTag(tag)) {
            found = &go;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachObject([&](GameObject& go) {
        // Returns true on a match too, so the walk reaches the remaining objects.
        if (go.activeInHierarchy() && go.CompareTag(tag)) out.push_back(&go);
        return true;
    });
    return out;
}

GameObject* FindByName(const std::string& name, bool includeInactive) {
    GameObject* found = nullptr;
    World::Get().ForEachObject([&](GameObject& go) {
        if ((includeInactive || go.activeInHierarchy()) && go.name == name) {
            found = &go;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace engine
