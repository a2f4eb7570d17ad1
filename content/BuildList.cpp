// The game's build list.
#include "content/BuildList.h"

#include "content/GamePlayScene.h"
#include "content/GameSetup.h"
#include "content/GlobalScene.h"
#include "content/HomeScene.h"
#include "content/TopUpScene.h"
#include "content/shooter/MenuScene.h"
#include "content/shooter/ShooterLevels.h"
#include "content/shooter/SplashScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

// Fills the scene manager's build list from scratch, pairing scene names with the functions that
// build them. The order of the calls gives each scene its index, so an entry inserted early moves
// all later ones, and the shooter loads its menu by index 1. Add a new scene at the end to keep
// existing numbers.
void RegisterBuildList() {
    GameSetup::Run();
    engine::SceneManager::ClearBuildList();
    engine::SceneManager::AddToBuildList(kHomeScene, BuildHomeScene);            // 0
    engine::SceneManager::AddToBuildList(kShooterMenuScene, BuildShooterMenuScene); // 1: the shooter's rules load it by index
    ShooterLevels::Register(); // 2..7 "level1".."level6", 8 "levelInfinite"
    engine::SceneManager::AddToBuildList(kShooterSplashScene, BuildShooterSplashScene); // 9
    engine::SceneManager::AddToBuildList(kGamePlayScene, BuildGamePlayScene);
    engine::SceneManager::AddToBuildList(kGlobalScene, BuildGlobalScene);
    engine::SceneManager::AddToBuildList(kTopUpScene, BuildTopUpScene);
}

} // namespace content
