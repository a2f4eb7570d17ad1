// Scene: its root objects.
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace engine {

// Filters the scene's object list afresh on each call; the returned pointers do not own the
// objects.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* go : m_objects)
        if (!go->transform().parent()) roots.push_back(go);
    return roots;
}

} // namespace engine
