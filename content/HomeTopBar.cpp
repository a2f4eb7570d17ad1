// HomeTopBar: layout and wiring of Home's top row, its shop and its settings.
#include "content/HomeTopBar.h"

#include "content/PopupParts.h"
#include "content/SettingsPopup.h"
#include "content/TopUpHandOver.h"
#include "content/ShopPopup.h"
#include "content/ShopSettingsUI.h"
#include "core/Consts.h"
#include "core/PrefsUtils.h"
#include "feedback/SoundManager.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/ui/GUISettings.h"
#include "puzzle/ui/GUIShop.h"
#include "purchases/IAPCoinConfigures.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <memory>

namespace content {
namespace {

using namespace Kelvo::Trezmo;
using P = PopupParts;

// Looks the sound manager up again on every press; when there is none the press is silent but its
// action still runs.
void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}

} // namespace

// Expects the menu's level label and the backdrop's picture to exist already, since both are
// handed in. Text and picture keep what their builders gave them until Start runs Refresh. The
// returned bar sits on the row, so its parent is `column`, which HomeScreen uses to move the whole
// row beneath the manager's screens.
HomeTopBar* HomeTopBar::Build(engine::RectTransform* canvas, engine::RectTransform* column, engine::Image* character,
                              engine::Text* level) {
    engine::RectTransform* row = P::Stretch(OBJECT_NAME, column);
    auto* bar = row->gameObject().AddComponent<HomeTopBar>();
    // The callbacks capture this Ref and test it before use. They read m_Shop and m_Settings
    // through it at press time, which is why they can be wired before those popups are built
    // further down.
    const engine::Ref<HomeTopBar> self(bar);
    bar->m_Character = character;
    bar->m_LevelText = level;

    // Settings and shop mirror each other: anchors at the left and right top corners with x
    // offsets of 110 and -110. The pill shares their y of -130, which keeps the three on one line.
    P::ButtonOn(P::Rect(ShopSettingsUI::SETTINGS_BUTTON, row, {0.0f, 1.0f}, {150.0f, 150.0f}, {110.0f, -130.0f}),
                "sprites/ui/button_settings.svg", [self] {
                    Click();
                    if (self && self->m_Settings) self->m_Settings->Show();
                });
    P::ButtonOn(P::Rect(ShopSettingsUI::SHOP_BUTTON, row, {1.0f, 1.0f}, {150.0f, 150.0f}, {-110.0f, -130.0f}),
                "sprites/ui/button_shop.svg", [self] {
                    Click();
                    if (self && self->m_Shop) self->m_Shop->Show();
                });

    // The balance; with the top-up in the build it is also the way to buy more coins.
    const bool topUp = engine::SceneManager::BuildIndexOf(TOPUP_SCENE) >= 0;
    // The pill starts out as "HomeCoins" and keeps that name as a plain display when the build
    // list has no top-up scene.
    engine::RectTransform* pill = P::Rect("HomeCoins", row, {0.5f, 1.0f}, {400.0f, 122.0f}, {0.0f, -130.0f});
    // The last argument is the flag ButtonOn sets for its own pressable image; here it follows
    // `topUp`, so it is set only when a Button is added below.
    P::ImageOn(pill, "sprites/ui/level_badge.svg", engine::Color::White(), topUp);
    P::ImageOn(P::Rect("HomeCoinIcon", pill, {0.0f, 0.5f}, {84.0f, 84.0f}, {70.0f, 4.0f}), "sprites/ui/coin_icon.svg");
    bar->m_CoinText = P::Label(P::Rect(COIN_TEXT, pill, {0.5f, 0.5f}, {200.0f, 100.0f}, {10.0f, 4.0f}), "0", 56, true,
                               P::ACCENT);
    if (topUp) {
        // Renamed so that a scenario's click on TOPUP_BUTTON finds the pill only when it really is
        // a button.
        pill->gameObject().name = TOPUP_BUTTON;
        pill->gameObject().AddComponent<engine::Button>()->SetOnClick([] {
            Click();
            engine::SceneManager::LoadScene(TOPUP_SCENE);
        });
        // The pill's corners sliced down to the badge's size make it round.
        P::CardOn(P::Rect("HomeTopUpPlus", pill, {1.0f, 0.5f}, {76.0f, 76.0f}, {-56.0f, 4.0f}), "sprites/ui/tab_on.svg", 40.0f);
        P::Label(P::Rect("HomeTopUpPlusText", pill, {1.0f, 0.5f}, {76.0f, 76.0f}, {-56.0f, 8.0f}), "+", 60, true);
    }

    // Home has no level character: the popups' changes show on Home's picture instead.
    auto characters = Player::PlayerThemeConfigures::CreateDefault();
    // The popups are created after the row, straight on the canvas rather than in the column, so
    // moving the column later leaves them on top.
    bar->m_Shop = ShopPopup::Build(canvas, Purchasing::IAPCoinConfigures::LoadDefault(), characters);
    // Goes through the full Refresh, so the coin balance is read again together with the picture.
    bar->m_Shop->m_OnCharacterChanged = std::function<void()>([self] {
        if (self) self->Refresh();
    });
    bar->m_Settings = SettingsPopup::Build(canvas, false);
    return bar;
}

// The order matters: both popups are configured before anything can show them, and the shop is
// reopened last, once the texts and the picture are up to date.
void HomeTopBar::Start() {
    if (m_Shop) m_Shop->Configure();
    if (m_Settings) m_Settings->Configure();
    Refresh();
    // Back from the top-up the shop it was opened from opens again, with the new balance.
    if (TopUpHandOver::TakeReopenShop() && m_Shop) m_Shop->Show();
}

// Reads everything from the stored preferences, so it can be called at any time and repeatedly.
// Each target is checked on its own: a missing coin text does not keep the level from updating.
void HomeTopBar::Refresh() {
    if (m_CoinText)
        m_CoinText->SetText(std::to_string(PrefsUtils::GetInt(Consts::PREFS_CURRENT_COINS, Consts::DEFAULT_CURRENT_COINS)));
    if (m_LevelText)
        m_LevelText->SetText(
            "Level " + std::to_string(PrefsUtils::GetInt(Consts::PREFS_CURRENT_LEVEL, Consts::DEFAULT_CURRENT_LEVEL)));
    // Only the picture needs the shop's theme list; by this point both texts are already written,
    // so leaving here costs just the picture.
    if (!m_Character || !m_Shop || !m_Shop->m_PlayerConfigures.get()) return;
    const int id = PrefsUtils::GetInt(Consts::PREFS_SELECTED_PLAYER_ID, Consts::DEFAULT_SELECTED_PLAYER_ID);
    const auto theme = m_Shop->m_PlayerConfigures.get()->GetThemeById(id);
    // The still picture is the first frame of the theme's idle animation. A theme with no frames,
    // or an empty first one, leaves the current sprite in place, such as the blob the backdrop
    // starts with.
    if (!theme.idleAnimation.empty() && theme.idleAnimation.front()) m_Character->SetSprite(theme.idleAnimation.front());
}

} // namespace content
