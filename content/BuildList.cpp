// The game's build list.
#include "content/BuildList.h"

#include "content/HomeScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterBuildList() {
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList(kHomeScene, BuildHomeScene);
}

} // namespace content
