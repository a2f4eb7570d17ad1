// HomeQuitPopup: layout and wiring of the quit question.
#include "content/HomeQuitPopup.h"

#include "content/PopupParts.h"
#include "screens/GUIBasePopup.h"
#include "screens/ScreenManager.h"

#include "engine/app/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>

namespace content {
namespace {
using P = PopupParts;
} // namespace

// The object's name, POPUP, is the key that ties this to Ask, which finds the popup by it and
// passes it to the manager's Show.
void HomeQuitPopup::Build(engine::Transform* screens, const engine::Ref<ScreenMgr::ScreenManager>& manager) {
    engine::RectTransform* root = P::Stretch(POPUP, screens);
    P::ImageOn(root, "", engine::Color(0.0f, 0.0f, 0.0f, 0.7f), true);
    root->gameObject().AddComponent<engine::CanvasGroup>();
    auto* popup = root->gameObject().AddComponent<ScreenMgr::GUIBasePopup>();
    // This priority also makes DesktopKeys::Back count the question as a popup in front, so a
    // second Escape closes it instead of asking again.
    popup->layerPriority = ScreenMgr::ScreenManager::LayerPriority::Popup;
    popup->hideCurrent = false;
    popup->configures = std::make_shared<const ScreenMgr::PopupAnimationConfigures>();

    engine::RectTransform* panel = P::Rect("QuitPanel", root, {0.5f, 0.5f}, {860.0f, 520.0f});
    // The card takes presses itself, so one that lands between the buttons stops there.
    P::CardOn(panel, "sprites/ui/panel_small.svg", 70.0f)->SetRaycastTarget(true);
    popup->popupContent = panel;
    P::Label(P::Rect("QuitTitle", panel, {0.5f, 1.0f}, {700.0f, 110.0f}, {0.0f, -110.0f}), "Leave Trezmo?", 64, true);
    P::Label(P::Rect("QuitText", panel, {0.5f, 1.0f}, {700.0f, 80.0f}, {0.0f, -210.0f}), "Your progress is saved.", 40,
             false, P::MUTED);
    // The two buttons mirror each other around the middle: at ±185 and 340 wide, they leave a gap
    // of 30.
    P::PillButton(STAY_BUTTON, panel, {0.5f, 0.0f}, {340.0f, 120.0f}, {-185.0f, 120.0f}, P::PILL_ON, "Stay", 48,
                  [manager] {
                      if (manager) manager->Hide();
                  });
    P::PillButton(QUIT_BUTTON, panel, {0.5f, 0.0f}, {340.0f, 120.0f}, {185.0f, 120.0f}, P::PILL_OFF, "Quit", 48,
                  [] { engine::Application::Quit(); });
}

// Returns true only when it has just asked. It returns false when the scene has no such popup,
// when the popup has no manager, or when it is already visible; DesktopKeys::Back then quits at
// once.
bool HomeQuitPopup::Ask() {
    engine::GameObject* go = engine::FindByName(POPUP, true);
    auto* popup = go ? go->GetComponent<ScreenMgr::GUIBasePopup>() : nullptr;
    ScreenMgr::ScreenManager* manager = popup ? popup->screenManagerOf() : nullptr;
    if (!manager || popup->IsVisible()) return false;
    manager->Show(POPUP);
    return true;
}

} // namespace content
