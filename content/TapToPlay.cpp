// TapToPlay: a tap on the placeholder Home opens the puzzle.
#include "content/TapToPlay.h"

#include "content/GamePlayScene.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace content {

void TapToPlay::Update() {
    if (m_Loading || !engine::Input::GetMouseButtonDown(0)) return;
    m_Loading = true;
    engine::SceneManager::LoadScene(kGamePlayScene);
}

} // namespace content
