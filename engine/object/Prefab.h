// Prefab: a named object template, a builder that configures a fresh object tree.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

/// An object template. `build` receives the fresh root object (already named after the template) and adds its
/// components and children. Instantiate runs it inside a build, so Awake and OnEnable run once it has finished.
class Prefab {
public:
    Prefab(std::string n, std::function<void(GameObject&)> b) : name(std::move(n)), build(std::move(b)) {}

    std::string name;
    std::function<void(GameObject&)> build;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

/// Makes a shared template.
inline PrefabPtr MakePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(std::move(name), std::move(build));
}

} // namespace engine
