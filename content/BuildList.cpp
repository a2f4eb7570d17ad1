// The game's build list.
#include "content/BuildList.h"

#include "content/GamePlayScene.h"
#include "content/GameSetup.h"
#include "content/GlobalScene.h"
#include "content/HomeScene.h"
#include "content/TopUpScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterBuildList() {
    GameSetup::Run();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList(kHomeScene, BuildHomeScene);
    engine::SceneManager::AddToBuildList(kGamePlayScene, BuildGamePlayScene);
    engine::SceneManager::AddToBuildList(kGlobalScene, BuildGlobalScene);
    engine::SceneManager::AddToBuildList(kTopUpScene, BuildTopUpScene);
}

} // namespace content
