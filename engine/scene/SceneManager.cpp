// SceneManager: the build list and load requests handed to the world.
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {
// Keeps the build list in one function-local static and turns load calls into requests to the
// world. A scene's index is its position in that list, so a load by name is first resolved to an
// index, and the world is handed only the index. Questions about loaded scenes are answered from
// the world, not from the build list.
std::vector<SceneEntry>& List() {
    static std::vector<SceneEntry> list;
    return list;
}
} // namespace

int SceneManager::AddToBuildList(const std::string& name, std::function<void(Scene&)> build) {
    List().push_back({name, std::move(build)});
    return static_cast<int>(List().size()) - 1;
}

// Numbering restarts at 0 afterwards, so indices returned earlier no longer stand for the same
// scenes.
void SceneManager::ClearBuildList() { List().clear(); }

const std::vector<SceneEntry>& SceneManager::buildList() { return List(); }

int SceneManager::BuildIndexOf(const std::string& name) {
    // With duplicate names the first entry wins.
    for (size_t i = 0; i < List().size(); ++i)
        if (List()[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Errorf("Scene \"{}\" is not in the build list.", name);
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    return World::Get().RequestLoad(buildIndex, LoadSceneMode::Single, nullptr, false);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    AsyncOperation op;
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Errorf("Scene \"{}\" is not in the build list.", name);
        op.state()->done = true; // nothing to wait for
        return op;
    }
    // The state is shared with the returned copy, so a change made through either is seen by both.
    World::Get().RequestLoad(index, mode, op.state(), true);
    return op;
}

Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }

int SceneManager::sceneCount() { return static_cast<int>(World::Get().loadedScenes().size()); }

// A negative index casts to a huge value, so at() throws for it as for one past the end.
Scene& SceneManager::GetSceneAt(int index) { return *World::Get().loadedScenes().at(static_cast<size_t>(index)); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Get().loadedScenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

} // namespace engine
