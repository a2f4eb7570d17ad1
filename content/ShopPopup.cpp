// ShopPopup: layout and wiring of the shop popup and of its pack and character item templates.
#include "content/ShopPopup.h"

#include "content/PopupParts.h"
#include "content/TopUpHandOver.h"
#include "puzzle/player/PlayerThemeConfigures.h"
#include "puzzle/ui/GUIShop.h"
#include "puzzle/ui/GUIShopGridLayout.h"
#include "purchases/IAPCoinConfigures.h"

#include "engine/app/Application.h"
#include "engine/object/Objects.h"
#include "engine/object/Prefab.h"
#include "engine/render/Sprites.h"

namespace content {
namespace {

using namespace Kelvo::Trezmo::UI;
using P = PopupParts;

// Builds the shop's object tree under a canvas and stores the parts the shop works with in the
// fields of its GUIShop component. Two templates, each made on first use and kept for the run,
// describe a coin pack and a character; Build puts one of each into the grid holder of its page.
// Button handlers hold a Ref and test it before calling the shop or item, so a press whose target
// is gone does nothing. Buying a pack also leads out of the scene, through TopUpHandOver.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
// Sizes both the template's root and the grid cell, so the two cannot drift apart. Four packs in
// one column take 4 x 136 + 3 x 16 = 592 of the page's 660 units.
constexpr glm::vec2 kCoinItemSize{780.0f, 136.0f};
// Also shared by template and grid. Three across take 3 x 250 + 2 x 20 = 790 of the page's 820
// units, and two rows take 2 x 310 + 16 = 636 of 660; a third row would not fit.
constexpr glm::vec2 kCharacterItemSize{250.0f, 310.0f};

// One coin pack: the coin icon and amount on the left, the buy button with the price on the right.
const engine::PrefabPtr& CoinItemTemplate() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("ShopCoinItem", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kCoinItemSize);
        P::CardOn(rect, P::PILL_OFF, 40.0f);
        auto* item = root.AddComponent<GUIShop_CoinItem>();
        P::ImageOn(P::Rect("CoinIcon", rect, kLeft, {100.0f, 100.0f}, {90.0f, 0.0f}), "sprites/ui/coin_icon.svg")
            ->SetPreserveAspect(true);
        engine::Text* amount = P::Label(P::Rect("CoinAmountText", rect, kLeft, {300.0f, 100.0f}, {300.0f, 0.0f}),
                                        "0", 56, true, P::ACCENT);
        amount->SetAlignment(engine::TextAnchor::MiddleLeft);
        item->m_PriceText = amount;
        // Filled by PillButton through its last argument with the button's label, so it can be
        // handed to the item only after that call.
        engine::Text* price = nullptr;
        P::PillButton("BuyCoinButton", rect, kRight, {240.0f, 100.0f}, {-140.0f, 0.0f}, P::PILL_ON, "", 48,
                      [ref = engine::Ref<GUIShop_CoinItem>(item)] {
                          if (!ref) return;
                          // The item's own Buy runs before the scene change is requested. A
                          // product outside the first four packs maps to 0, which OpenOnPack
                          // refuses, so no scene is loaded then.
                          ref->Buy();
                          // The pack is sold by the top-up: it opens on this pack's confirmation panel, and
                          // comes back to the scene the shop was opened in (a level, or Home).
                          TopUpHandOver::OpenOnPack(TopUpHandOver::PackOfProduct(ref->productId()),
                                                    engine::Application::activeSceneName());
                      },
                      &price);
        item->m_ButtonBuyText = price;
    });
    return prefab;
}

// One character: picture, name, and the buy button (price and lock), the select button or the in-use marker.
const engine::PrefabPtr& CharacterItemTemplate() {
    static const engine::PrefabPtr prefab = engine::MakePrefab("ShopCharacterItem", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(kCharacterItemSize);
        P::CardOn(rect, "sprites/ui/shop_item.svg", 34.0f);
        auto* item = root.AddComponent<GUIShop_CharacterItem>();
        const engine::Ref<GUIShop_CharacterItem> ref(item);

        // Made before the picture and the name, so as an earlier sibling it is drawn beneath them.
        engine::RectTransform* marker = P::Stretch("SelectedMarker", rect);
        P::CardOn(marker, "sprites/ui/shop_item_selected.svg", 34.0f);
        item->m_SelectedObject = &marker->gameObject();

        engine::Image* picture =
            P::ImageOn(P::Rect("CharacterDisplay", rect, kTop, {140.0f, 140.0f}, {0.0f, -90.0f}), "");
        picture->SetPreserveAspect(true);
        item->m_Display = picture;
        item->m_NameText = P::Label(P::Rect("CharacterName", rect, kCentre, {230.0f, 56.0f}, {0.0f, -38.0f}), "", 34, true);

        engine::Text* price = nullptr;
        // The buy button, the select button and the "In use" label share one spot, 105 below the
        // card's centre, so only one of them can be shown at a time; the item gets the three
        // objects to switch between.
        engine::Button* buy =
            P::PillButton("BuyCharacterButton", rect, kCentre, {210.0f, 80.0f}, {0.0f, -105.0f}, P::PILL_ON, "", 40,
                          [ref] {
                              if (ref) ref->Buy();
                          },
                          &price);
        // The label stretches with the button but is 70 narrower and moved 30 to the right, which
        // frees the left end for the coin: on the 210-wide button it is 140 wide and runs from 65
        // to 205.
        price->rectTransform()->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, kCentre, {-70.0f, 0.0f}, {30.0f, 0.0f});
        P::ImageOn(P::Rect("PriceCoinIcon", &buy->transform(), kLeft, {54.0f, 54.0f}, {42.0f, 0.0f}),
                   "sprites/ui/coin_icon.svg")
            ->SetPreserveAspect(true);
        // The lock sits over the picture while the character is not bought, so it goes with the buy button.
        P::ImageOn(P::Rect("Lock", &buy->transform(), kCentre, {70.0f, 70.0f}, {55.0f, 175.0f}), "sprites/ui/lock.svg")
            ->SetPreserveAspect(true);
        item->m_PriceText = price;
        // Price, coin and lock are children of this object, so switching it off hides them all.
        // The lock's offset counts from the button's centre: -105 + 175 = 70 above the card's
        // centre, level with the picture at 155 - 90 = 65.
        item->m_BuyButtonObject = &buy->gameObject();

        engine::Button* select =
            P::PillButton("SelectCharacterButton", rect, kCentre, {210.0f, 80.0f}, {0.0f, -105.0f}, P::PILL_OFF,
                          "Select", 38, [ref] {
                              if (ref) ref->Select();
                          });
        item->m_SelectButtonObject = &select->gameObject();
        // Parented to the marker, not to the card, so it appears and disappears with the marker.
        P::Label(P::Rect("InUseText", marker, kCentre, {210.0f, 80.0f}, {0.0f, -105.0f}), "In use", 38, true, P::ACCENT);
    });
    return prefab;
}

// Makes a pill button and puts the tab component on the same object, so the image the tab restyles
// is the button's own pill. The tab gets the colours and sprites of both states; it starts with
// the unpressed sprite.
GUIShop_TabItem* BuildTab(const std::string& name, const std::string& label, engine::Transform* strip,
                          glm::vec2 position, std::function<void()> onClick) {
    engine::Text* text = nullptr;
    engine::Button* button =
        P::PillButton(name, strip, kCentre, {380.0f, 104.0f}, position, P::PILL_OFF, label, 44, std::move(onClick), &text);
    auto* tab = button->gameObject().AddComponent<GUIShop_TabItem>();
    tab->m_TabText = text;
    tab->m_PressedColor = P::TEXT;
    tab->m_NormalColor = P::MUTED;
    tab->m_TabImage = button->gameObject().GetComponent<engine::Image>();
    tab->m_PressedSprite = engine::Sprites::Get(P::PILL_ON);
    tab->m_NormalSprite = engine::Sprites::Get(P::PILL_OFF);
    return tab;
}

// A page of the panel with its content holder, which lays the items out in a grid.
engine::Transform* BuildPage(const std::string& name, engine::Transform* panel, int columns, glm::vec2 cell,
                             engine::GameObject** page) {
    // Hands back two objects: the page itself through `page`, for showing or hiding it whole, and
    // the holder inside it as the result, the parent for items. The page reaches from 145 above
    // the panel's centre to 515 below it, just inside the panel's lower edge at 530.
    engine::RectTransform* root = P::Rect(name, panel, kCentre, {820.0f, 660.0f}, {0.0f, -185.0f});
    engine::RectTransform* holder = P::Stretch(name + "Content", root);
    auto* grid = holder->gameObject().AddComponent<GUIShopGridLayout>();
    grid->m_Columns = columns;
    grid->m_CellSize = cell;
    grid->m_Spacing = {20.0f, 16.0f};
    *page = &root->gameObject();
    return holder;
}

} // namespace

GUIShop* ShopPopup::Build(engine::Transform* canvas,
                          std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> coins,
                          std::shared_ptr<Kelvo::Trezmo::Player::PlayerThemeConfigures> characters) {
    engine::RectTransform* root = P::Stretch(ROOT, canvas);
    auto* shop = root->gameObject().AddComponent<GUIShop>();
    const engine::Ref<GUIShop> ref(shop);
    shop->m_CoinConfigures = std::move(coins);
    shop->m_PlayerConfigures = std::move(characters);

    // The backdrop catches taps while the shop is open, so the level behind it takes none.
    shop->m_ShadowImage = P::ImageOn(P::Stretch("ShopShadow", root), "", engine::Color::Clear(), true);

    // Less than 1080 units tall, so that it is wholly above a 1920-unit screen while it waits at y 1500.
    engine::RectTransform* panel = P::Rect("ShopPanel", root, kCentre, {900.0f, 1060.0f});
    // The card takes taps too, so one that lands between its buttons stops at the panel instead of
    // reaching the backdrop.
    P::CardOn(panel, "sprites/ui/panel.svg", 70.0f)->SetRaycastTarget(true);
    shop->m_ContainerRectTrans = panel;
    P::Label(P::Rect("ShopTitle", panel, kTop, {500.0f, 110.0f}, {0.0f, -75.0f}), "Shop", 64, true);
    P::ButtonOn(P::Rect(CLOSE_BUTTON, panel, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f}),
                "sprites/ui/button_close.svg", [ref] {
                    if (ref) ref->Hide();
                });

    engine::RectTransform* balance = P::Rect("ShopBalance", panel, kTop, {400.0f, 90.0f}, {0.0f, -210.0f});
    P::ImageOn(P::Rect("ShopBalanceIcon", balance, kLeft, {80.0f, 80.0f}, {60.0f, 0.0f}), "sprites/ui/coin_icon.svg")
        ->SetPreserveAspect(true);
    engine::Text* total = P::Label(P::Rect(BALANCE_TEXT, balance, kCentre, {260.0f, 90.0f}, {50.0f, 0.0f}), "0", 52,
                                   true, P::ACCENT);
    total->SetAlignment(engine::TextAnchor::MiddleLeft);
    shop->m_TotalCoinText = total;

    engine::RectTransform* strip = P::Rect("ShopTabStrip", panel, kTop, {800.0f, 124.0f}, {0.0f, -315.0f});
    shop->m_MiddleTabImage = P::CardOn(strip, P::PILL_OFF, 40.0f);
    // Both sprites equal the strip's own, so the strip looks the same whichever tab is pressed;
    // the tabs' pills alone show the choice.
    shop->m_PressedCoinTabSprite = engine::Sprites::Get(P::PILL_OFF);
    shop->m_PressedCharacterTabSprite = engine::Sprites::Get(P::PILL_OFF);
    // The tabs are 380 wide and centred at -195 and 195, which leaves a gap of 10 between them and
    // 15 free at each end of the 800-wide strip.
    shop->m_CoinTab = BuildTab(COIN_TAB, "Coins", strip, {-195.0f, 0.0f}, [ref] {
        if (ref) ref->SwitchTabCoin();
    });
    shop->m_CharacterTab = BuildTab(CHARACTER_TAB, "Characters", strip, {195.0f, 0.0f}, [ref] {
        if (ref) ref->SwitchTabCharacter();
    });

    engine::GameObject* coinPage = nullptr;
    engine::Transform* coinContent = BuildPage("ShopCoinPage", panel, 1, kCoinItemSize, &coinPage);
    engine::Instantiate(CoinItemTemplate(), coinContent);
    shop->m_CoinContainerObject = coinPage;
    shop->m_CoinContentTrans = coinContent;

    engine::GameObject* characterPage = nullptr;
    engine::Transform* characterContent = BuildPage("ShopCharacterPage", panel, 3, kCharacterItemSize, &characterPage);
    engine::Instantiate(CharacterItemTemplate(), characterContent);
    shop->m_CharacterContainerObject = characterPage;
    shop->m_CharacterContentTrans = characterContent;
    return shop;
}

} // namespace content
