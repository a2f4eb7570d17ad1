// ShopSettingsUI: the HUD buttons and the two popups, wired to the in-game display.
#include "content/ShopSettingsUI.h"

#include "content/PopupParts.h"
#include "content/SettingsPopup.h"
#include "content/ShopPopup.h"
#include "content/ShopReopen.h"
#include "content/TopUpHandOver.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/ui/CanvasResize.h"
#include "puzzle/ui/GUIShop.h"
#include "puzzle/ui/GUISettings.h"
#include "puzzle/ui/GUITransition.h"
#include "puzzle/ui/GameDisplay.h"
#include "purchases/IAPCoinConfigures.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"

#include <vector>

namespace content {
namespace {

using Kelvo::Trezmo::UI::GameDisplay;
using P = PopupParts;

// The child of the canvas that holds the object (itself when it is a child), or nullptr.
engine::Transform* BranchUnder(engine::Transform* canvas, engine::Transform* object) {
    for (engine::Transform* t = object; t; t = t->parent())
        if (t->parent() == canvas) return t;
    return nullptr;
}

} // namespace

void ShopSettingsUI::Build(engine::Transform* canvas, GameDisplay* display,
                           std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> characters) {
    if (!canvas) return;
    const engine::Ref<GameDisplay> ref(display);
    std::vector<engine::Transform*> built;
    // The buttons keep to a 9:16 column, so on a wide window they stay by the level, within a thumb's reach.
    const float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    engine::RectTransform* column = P::ThumbColumn("HudColumn", canvas, P::CanvasSize(Kelvo::Trezmo::UI::CanvasResize::MatchFor(aspect)));
    built.push_back(column);
    P::ButtonOn(P::Rect(SETTINGS_BUTTON, column, {0.0f, 1.0f}, {150.0f, 150.0f}, {110.0f, -130.0f}),
                "sprites/ui/button_settings.svg", [ref] {
                    if (ref) ref->ShowSetting();
                });
    P::ButtonOn(P::Rect(SHOP_BUTTON, column, {1.0f, 1.0f}, {150.0f, 150.0f}, {-110.0f, -130.0f}),
                "sprites/ui/button_shop.svg", [ref] {
                    if (ref) ref->ShowShop();
                });
    Kelvo::Trezmo::UI::GUIShop* shop =
        ShopPopup::Build(canvas, Kelvo::Trezmo::Purchasing::IAPCoinConfigures::LoadDefault(), std::move(characters));
    Kelvo::Trezmo::UI::GUISettings* settings = SettingsPopup::Build(canvas);
    built.push_back(&shop->transform());
    built.push_back(&settings->transform());
    if (!display) return;
    display->m_Shop = shop;
    display->m_Settings = settings;
    // Back from the top-up the shop opens again, with the balance it left.
    if (TopUpHandOver::TakeReopenShop())
        display->gameObject().AddComponent<ShopReopen>()->display = engine::Ref<GameDisplay>(display);
    // The level starts under the display's black fade; the buttons and popups go beneath it too.
    if (!display->m_Transition) return;
    engine::Transform* fade = BranchUnder(canvas, &display->m_Transition->transform());
    if (!fade) return;
    for (engine::Transform* t : built) t->SetSiblingIndex(fade->GetSiblingIndex());
}

} // namespace content
