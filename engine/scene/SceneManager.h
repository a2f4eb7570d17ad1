// SceneManager: the build list of scenes and loading them, replacing or added to the loaded ones.
#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// How a load treats the scenes already loaded.
enum class LoadSceneMode { Single, Additive };

/// A scene of the build list: its index, its name and the builder that creates its objects.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

/// Scene loading. A replacing load is applied at the end of the frame: every object not kept with
/// DontDestroyOnLoad is destroyed, the new scene is built, then its Awake/OnEnable run.
class SceneManager {
public:
    /// Appends a scene to the build list (its index is its position); returns the index.
    static int AddToBuildList(const std::string& name, std::function<void(Scene&)> build);
    /// Empties the build list.
    static void ClearBuildList();
    /// The build list.
    static const std::vector<SceneEntry>& buildList();
    /// Index of a scene in the build list, or -1.
    static int BuildIndexOf(const std::string& name);

    /// Replaces the loaded scenes with the named one at the end of this frame; false (and an error line) when unknown.
    static bool LoadScene(const std::string& name);
    /// Same, by build index.
    static bool LoadScene(int buildIndex);
    /// Loads a scene on a later frame; with Additive it is added to the loaded scenes.
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// The active scene: the one the last replacing load built.
    static Scene& GetActiveScene();
    /// Number of loaded scenes (not counting the scene of kept objects).
    static int sceneCount();
    /// The loaded scene at the index, in load order.
    static Scene& GetSceneAt(int index);
    /// A loaded scene by name, or nullptr.
    static Scene* GetSceneByName(const std::string& name);
};

} // namespace engine
