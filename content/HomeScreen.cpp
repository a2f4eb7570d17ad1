// HomeScreen: layout and wiring of the "Home" scene.
#include "content/HomeScreen.h"

#include "content/DesktopKeys.h"
#include "content/HomeQuitPopup.h"
#include "content/HomeTopBar.h"
#include "content/PopupParts.h"
#include "screens/GUIBasePopup.h"
#include "screens/ScreenManager.h"
#include "screens/SimpleTweenScreen.h"

#include "engine/app/Application.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <memory>

namespace content {
namespace {

using P = PopupParts;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

void BuildCamera() {
    engine::GameObject* go = engine::CreateGameObject(HomeScreen::CAMERA);
    go->tag = "MainCamera";
    go->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor(engine::Color::FromBytes(24, 28, 38));
}

float HomeMatch() {
    // Screens wider than the 9:16 design fit its height, narrower ones its width, so the menu is seen whole.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return aspect > 1080.0f / 1920.0f ? 1.0f : 0.0f;
}

engine::RectTransform* BuildCanvas() {
    engine::GameObject* go = engine::CreateGameObject("HomeCanvas");
    auto* rect = go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(HomeMatch());
    return rect;
}

// What stays on screen behind every screen of the manager, dimmed under a popup: title and character. Returns
// the character's picture.
engine::Image* BuildBackdrop(engine::Transform* canvas) {
    P::ImageOn(P::Cover("HomeBackground", canvas, {1080.0f, 1920.0f}, P::CanvasSize(HomeMatch())),
               "sprites/ui/background.svg");
    P::Label(P::Rect(HomeScreen::TITLE_TEXT, canvas, kCentre, {1000.0f, 220.0f}, {0.0f, 560.0f}), "Trezmo", 150, true);
    P::Label(P::Rect("Tagline", canvas, kCentre, {1000.0f, 90.0f}, {0.0f, 420.0f}), "Slide. Paint every tile.", 52,
             false, P::MUTED);
    engine::Image* character = P::ImageOn(P::Rect(HomeScreen::CHARACTER, canvas, kCentre, {320.0f, 320.0f}, {0.0f, 130.0f}),
                                          "sprites/player/blob/idle_0.svg");
    character->SetPreserveAspect(true);
    P::Label(P::Rect("VersionText", canvas, kBottom, {600.0f, 70.0f}, {0.0f, 80.0f}),
             "Version " + engine::Application::version(), 34, false, P::MUTED);
    return character;
}

// The menu; `levelText` gets the play button's "Level N" line.
ScreenMgr::BaseScreen* BuildMainMenu(engine::Transform* screens, const engine::Ref<ScreenMgr::ScreenManager>& manager,
                                     engine::Text** levelText) {
    engine::RectTransform* root = P::Stretch(HomeScreen::MAIN_MENU, screens);
    root->gameObject().AddComponent<engine::CanvasGroup>();
    auto* menu = root->gameObject().AddComponent<ScreenMgr::SimpleTweenScreen>();
    auto loading = std::make_shared<bool>(false);
    // One press of an entry starts its scene; more presses before the load lands would stack loads.
    auto load = [loading](const char* scene) {
        return [loading, scene] {
            if (*loading) return;
            *loading = engine::SceneManager::LoadScene(scene);
        };
    };
    engine::Text* play = nullptr;
    engine::Button* playButton = P::PillButton(HomeScreen::PLAY_BUTTON, root, kCentre, {560.0f, 190.0f},
                                               {0.0f, -200.0f}, P::PILL_ON, "Play", 72, load(HomeScreen::GAMEPLAY_SCENE),
                                               &play);
    play->SetRaycastTarget(false);
    dynamic_cast<engine::RectTransform&>(play->transform()).SetOffsetMin({0.0f, 50.0f});
    *levelText = P::Label(P::Rect(HomeScreen::PLAY_LEVEL_TEXT, &playButton->transform(), {0.5f, 0.0f},
                     {400.0f, 60.0f}, {0.0f, 48.0f}),
             "Level 1", 40, false, P::TEXT);
    // The other games' entries, each only when the build has its scene, so Home works before and after they land.
    float y = -390.0f;
    if (engine::SceneManager::BuildIndexOf(HomeScreen::SHOOTER_SCENE) >= 0) {
        P::PillButton(HomeScreen::SHOOTER_BUTTON, root, kCentre, {560.0f, 130.0f}, {0.0f, y}, P::PILL_OFF,
                      "Space shooter", 52, load(HomeScreen::SHOOTER_SCENE));
        y -= 170.0f;
    }
    P::PillButton(HomeScreen::ABOUT_BUTTON, root, kCentre, {560.0f, 130.0f}, {0.0f, y}, P::PILL_OFF, "About", 52,
                  [manager] {
                      if (manager) manager->Show(HomeScreen::ABOUT_POPUP);
                  });
    return menu;
}

void BuildAboutPopup(engine::Transform* screens, const engine::Ref<ScreenMgr::ScreenManager>& manager) {
    engine::RectTransform* root = P::Stretch(HomeScreen::ABOUT_POPUP, screens);
    // The backdrop is the image on the popup's own object; the popup fades it in to this alpha.
    P::ImageOn(root, "", engine::Color(0.0f, 0.0f, 0.0f, 0.7f), true);
    root->gameObject().AddComponent<engine::CanvasGroup>();
    auto* popup = root->gameObject().AddComponent<ScreenMgr::GUIBasePopup>();
    popup->layerPriority = ScreenMgr::ScreenManager::LayerPriority::Popup;
    popup->hideCurrent = false; // the menu stays on screen, dimmed, behind the popup
    popup->configures = std::make_shared<const ScreenMgr::PopupAnimationConfigures>();

    engine::RectTransform* panel = P::Rect("AboutPanel", root, kCentre, {900.0f, 660.0f});
    P::CardOn(panel, "sprites/ui/panel_small.svg", 70.0f)->SetRaycastTarget(true);
    popup->popupContent = panel;
    P::Label(P::Rect("AboutTitle", panel, kTop, {600.0f, 110.0f}, {0.0f, -85.0f}), "About", 64, true);
    engine::Text* body = P::Label(P::Rect("AboutText", panel, kCentre, {800.0f, 400.0f}, {0.0f, -40.0f}),
                                  "Swipe, and slide until a wall stops you.\nEvery tile you cross is painted.\n"
                                  "Paint them all to win, and mind the cannons, spikes and skulls.",
                                  40);
    body->SetLineSpacing(1.2f);
    P::ButtonOn(P::Rect(HomeScreen::ABOUT_CLOSE_BUTTON, panel, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f}),
                "sprites/ui/button_close.svg", [manager] {
                    if (manager) manager->Hide();
                });
}

} // namespace

void HomeScreen::Build(engine::Scene&) {
    BuildCamera();
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    DesktopKeys::Ensure();
    engine::RectTransform* canvas = BuildCanvas();
    engine::Image* character = BuildBackdrop(canvas);
    engine::RectTransform* screens = P::Stretch(SCREEN_MANAGER, canvas);
    // The manager wakes after the whole scene is built, and then takes in every screen below it.
    auto* manager = screens->gameObject().AddComponent<ScreenMgr::ScreenManager>();
    const engine::Ref<ScreenMgr::ScreenManager> ref(manager);
    engine::Text* level = nullptr;
    manager->defaultScreen = engine::Ref<ScreenMgr::BaseScreen>(BuildMainMenu(screens, ref, &level));
    BuildAboutPopup(screens, ref);
    HomeQuitPopup::Build(screens, ref);
    // The top row goes under the manager's popups, which dim it; the shop and settings it opens stay on top.
    HomeTopBar* bar = HomeTopBar::Build(canvas, P::ThumbColumn("HomeTopColumn", canvas, P::CanvasSize(HomeMatch())),
                                        character, level);
    bar->transform().parent()->SetSiblingIndex(screens->GetSiblingIndex());
}

} // namespace content
