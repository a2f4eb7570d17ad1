// Scene: a loaded scene, the objects it holds in creation order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene. The world owns the objects; the scene lists them in creation order.
class Scene {
public:
    /// The scene's name ("GamePlay"); "DontDestroyOnLoad" for the scene of kept objects.
    const std::string& name() const { return m_name; }
    /// Index in the build list, or -1.
    int buildIndex() const { return m_buildIndex; }
    /// True while the scene is loaded.
    bool isLoaded() const { return m_loaded; }
    /// Objects of the scene without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Every object of the scene, in creation order.
    const std::vector<GameObject*>& objects() const { return m_objects; }

private:
    friend class World;
    friend class Transform;
    std::string m_name;
    int m_buildIndex = -1;
    bool m_loaded = true;
    std::vector<GameObject*> m_objects;
};

} // namespace engine
