// DesktopKeys: Escape closes the popup in front, goes back to Home, or quits.
#include "content/DesktopKeys.h"

#include "content/HomeQuitPopup.h"
#include "content/HomeScene.h"
#include "puzzle/ui/GUISettings.h"
#include "puzzle/ui/GUIShop.h"
#include "screens/BaseScreen.h"
#include "screens/ScreenManager.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"

namespace content {
namespace {

// A screen manager's popup in front: the stack's top screen of popup priority or above, on screen.
ScreenMgr::BaseScreen* PopupInFront() {
    for (ScreenMgr::ScreenManager* manager : engine::FindObjectsOfType<ScreenMgr::ScreenManager>()) {
        ScreenMgr::BaseScreen* current = manager->Current();
        if (current && current->IsVisible() &&
            static_cast<int>(current->layerPriority) >= static_cast<int>(ScreenMgr::ScreenManager::LayerPriority::Popup))
            return current;
    }
    return nullptr;
}

} // namespace

DesktopKeys* DesktopKeys::Ensure() {
    if (auto* keys = engine::FindObjectOfType<DesktopKeys>(true)) return keys;
    engine::GameObject* go = engine::CreateGameObject(OBJECT_NAME);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<DesktopKeys>();
}

const char* DesktopKeys::Back() {
    for (auto* shop : engine::FindObjectsOfType<Kelvo::Trezmo::UI::GUIShop>())
        if (shop->isOpen()) {
            shop->Hide();
            return "closed";
        }
    for (auto* settings : engine::FindObjectsOfType<Kelvo::Trezmo::UI::GUISettings>())
        if (settings->isOpen()) {
            settings->Close();
            return "closed";
        }
    if (ScreenMgr::BaseScreen* popup = PopupInFront()) {
        if (ScreenMgr::ScreenManager* manager = popup->screenManagerOf()) manager->Hide();
        return "closed";
    }
    if (engine::Application::activeSceneName() != kHomeScene) {
        engine::SceneManager::LoadScene(kHomeScene);
        return "home";
    }
    // A stray press at Home would end the game at once; the question comes first.
    if (HomeQuitPopup::Ask()) return "asked";
    engine::Application::Quit();
    return "quit";
}

void DesktopKeys::Awake() { engine::Input::SetEscapeQuits(false); }

void DesktopKeys::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) engine::Log::Infof("Escape: {}.", Back());
}

void DesktopKeys::OnDestroy() { engine::Input::SetEscapeQuits(true); }

} // namespace content
