// The "ShooterMenu" scene: the menu on its camera, the kept ship skin, the chosen-level hand-over, the screens.
#include "content/shooter/MenuScene.h"

#include "content/DesktopKeys.h"
#include "content/shooter/MenuLevelScreen.h"
#include "content/shooter/MenuMainScreen.h"
#include "content/shooter/MenuParts.h"
#include "content/shooter/MenuPopups.h"
#include "content/shooter/ShooterLevels.h"
#include "shooter/menu/SelectFlyer.h"
#include "shooter/menu/menu.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <string>

namespace content {

// Assembles the menu from the bottom up: camera with the menu component, input, the objects that
// carry ship skin and level choice, then the canvas and its screens. The menu component has to
// exist before the screens, since their builders take it by reference. The profile button is
// looked up by name, so the main screen must be built before the popups.
void BuildShooterMenuScene(engine::Scene&) {
    using P = MenuParts;
    engine::GameObject* cam = engine::CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(11, 15, 46));
    auto* m = cam->AddComponent<menu>();
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    DesktopKeys::Ensure();

    auto* flyer = engine::CreateGameObject("SelectFlyer")->AddComponent<SelectFlyer>();
    // The position in the array is the ship number: entry 0 is ship_0.svg and entry 4 is
    // ship_4.svg.
    for (int i = 0; i < 5; ++i) flyer->flyerSpriteArray.push_back(P::Art("ships/ship_" + std::to_string(i) + ".svg"));
    ShooterLevels::AddMoreLevelConfig(); // the hand-over of the chosen level, with the map levels' wave pool

    engine::RectTransform* canvas = P::Canvas("MenuCanvas");
    P::Backdrop("MenuBackground", canvas, "background.svg");
    engine::RectTransform* mainScreen = MenuMainScreen::Build(canvas, *m);
    engine::RectTransform* levelScreen = MenuLevelScreen::Build(canvas, *m);
    MenuLevelScreen::BuildDetails(canvas, *m);
    engine::GameObject* profileButton = engine::FindByName(MenuMainScreen::PROFILE_BUTTON);
    // Without a profile button the popups get a null image and are still built.
    MenuPopups::Build(canvas, profileButton ? profileButton->GetComponent<engine::Image>() : nullptr);
    // The screen references are filled in only after the builders have run, so a builder cannot
    // count on finding them in the menu component.
    m->mainScreen = engine::Ref<engine::GameObject>(&mainScreen->gameObject());
    m->levelScreen = engine::Ref<engine::GameObject>(&levelScreen->gameObject());
}

} // namespace content
