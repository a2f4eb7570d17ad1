// MenuMainScreen: layout of the main screen and its shop.
#include "content/shooter/MenuMainScreen.h"

#include "content/HomeScene.h"
#include "content/shooter/MenuParts.h"
#include "content/shooter/MenuPopups.h"
#include "shooter/menu/ContactUs.h"
#include "shooter/menu/UpgradeControl.h"
#include "shooter/menu/menu.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include <string>

namespace content {
namespace {

using P = MenuParts;
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// Builds the row at the top and stores the two totals in the menu. Chip returns the number text
// and not the chip, so totalCoins and totalGems can be written to directly.
void BuildTopBar(engine::RectTransform* root, menu& m) {
    engine::RectTransform* bar = P::Rect("MenuTopBar", root, {0.5f, 1.0f}, {1080.0f, 200.0f}, {0.0f, -110.0f});
    // The flag is shared so that all copies of the click action see the same value. It takes the
    // result of LoadScene: after a successful request further clicks are ignored, after a failed
    // one the next click tries again.
    auto leaving = std::make_shared<bool>(false);
    P::Round(MenuMainScreen::BACK_BUTTON, bar, {0.0f, 0.5f}, 130.0f, {95.0f, 0.0f}, "button_back.svg", [leaving] {
        if (!*leaving) *leaving = engine::SceneManager::LoadScene(kHomeScene);
    });
    P::Round(MenuMainScreen::PROFILE_BUTTON, bar, {0.0f, 0.5f}, 120.0f, {240.0f, 0.0f}, "avatars/avatar_0.svg",
             [] { MenuPopups::ShowProfilePanel(); });
    m.totalCoins = engine::Ref<engine::Text>(
        P::Chip("MenuCoins", bar, kCentre, {260.0f, 110.0f}, {-20.0f, 0.0f}, "coin.svg", P::GOLD));
    m.totalGems = engine::Ref<engine::Text>(
        P::Chip("MenuGems", bar, kCentre, {220.0f, 110.0f}, {240.0f, 0.0f}, "gem.svg", P::GEM));
    // The button is made without an action and handed to the ContactUs component on the same
    // object.
    engine::Button* mail = P::Round(MenuMainScreen::CONTACT_BUTTON, bar, {1.0f, 0.5f}, 130.0f, {-95.0f, 0.0f},
                                    "button_mail.svg", nullptr);
    mail->gameObject().AddComponent<ContactUs>()->contactUsBtn = engine::Ref<engine::Button>(mail);
}

// Builds the ship display and its controls, and fills the menu's lists, which are matched by skin
// index. It appends to them, so a second call on the same menu would double the entries.
void BuildShop(engine::RectTransform* root, menu& m) {
    engine::RectTransform* shop = P::Rect("SkinShop", root, kCentre, {1000.0f, 1000.0f}, {0.0f, 40.0f});
    shop->gameObject().AddComponent<UpgradeControl>();
    P::Label(P::Rect("ShopTitle", shop, {0.5f, 1.0f}, {900.0f, 90.0f}, {0.0f, -40.0f}), "Choose your ship", 60, true);
    engine::RectTransform* stage = P::Rect("ShipStage", shop, kCentre, {560.0f, 560.0f}, {0.0f, 130.0f});
    // The glow is the open level's picture, enlarged and tinted to an alpha of 0.18. It is created
    // before the ship so that it lies behind it.
    P::ImageOn(P::Rect("ShipGlow", stage, kCentre, {560.0f, 560.0f}), P::Art("level_open.svg"),
               engine::Color(0.35f, 0.45f, 1.0f, 0.18f));
    engine::Image* ship = P::ImageOn(P::Rect("ShipOnShow", stage, kCentre, {440.0f, 440.0f}), P::Art("ships/ship_0.svg"));
    ship->SetPreserveAspect(true);
    m.player = engine::Ref<engine::Image>(ship);
    engine::Ref<menu> ref(&m);
    P::Round(MenuMainScreen::PREVIOUS_SKIN, shop, kCentre, 150.0f, {-400.0f, 130.0f}, "button_left.svg", [ref] {
        if (ref) ref->previousSkin();
    });
    P::Round(MenuMainScreen::NEXT_SKIN, shop, kCentre, 150.0f, {400.0f, 130.0f}, "button_right.svg", [ref] {
        if (ref) ref->nextSkin();
    });
    // Picture i and price i belong to the same skin, so both are added in one step. The count must
    // not exceed the five entries of PRICES, or the read would run past the array. A sixth skin
    // also needs a sixth store button in the loop below.
    for (int i = 0; i < 5; ++i) {
        m.skins.push_back(P::Art("ships/ship_" + std::to_string(i) + ".svg"));
        m.prizes.push_back(MenuMainScreen::PRICES[i]);
    }

    engine::RectTransform* price = P::Rect("SkinPrice", shop, kCentre, {300.0f, 90.0f}, {0.0f, -220.0f});
    // Coin and price centred as a pair for the three- and four-digit prices (about 200 units wide).
    P::ImageOn(P::Rect("SkinPriceIcon", price, kCentre, {74.0f, 74.0f}, {-60.0f, 0.0f}), P::Art("coin.svg"));
    engine::Text* priceText = P::Label(P::Rect("SkinPriceText", price, kCentre, {200.0f, 90.0f}, {90.0f, 0.0f}), "0", 56,
                                       true, P::GOLD);
    priceText->SetAlignment(engine::TextAnchor::MiddleLeft);
    m.prizeText = engine::Ref<engine::Text>(priceText);
    // The tag is the parent of coin and number, so hiding it hides both.
    m.priceTag = engine::Ref<engine::GameObject>(&price->gameObject());
    price->gameObject().SetActive(false); // skin 0 is owned

    // Pill returns the button and writes the label's address through its last argument. The menu
    // needs both: the object to show or hide, and the text to change.
    engine::Text* selectLabel = nullptr;
    engine::Button* select = P::Pill(MenuMainScreen::SELECT_BUTTON, shop, kCentre, {440.0f, 140.0f}, {0.0f, -360.0f},
                                     "pill_select.svg", "In use", 60, [ref] {
                                         if (ref) ref->SelectSkin();
                                     }, &selectLabel);
    m.select = engine::Ref<engine::GameObject>(&select->gameObject());
    m.selectText = engine::Ref<engine::Text>(selectLabel);
    // Buy has the same place and size as Select, so the two must not be shown together. The screen
    // opens with Buy hidden, in step with the first skin, which costs 0.
    engine::Button* buy = P::Pill(MenuMainScreen::BUY_BUTTON, shop, kCentre, {440.0f, 140.0f}, {0.0f, -360.0f},
                                  "pill_buy.svg", "Buy", 60, [ref] {
                                      if (ref) ref->Buy();
                                  });
    buy->gameObject().SetActive(false);
    m.BuyButton = engine::Ref<engine::Button>(buy);
    for (int i = 0; i < 5; ++i) {
        // The five store buttons share one spot and start hidden; they differ by the index in the
        // name, and the menu can switch them singly through iapBuyButtons. At x = 330 and 130 wide
        // they start at 265, clear of the Buy button's edge at 220.
        engine::Button* store = P::Round(MenuMainScreen::STORE_BUTTON + std::to_string(i), shop, kCentre, 130.0f,
                                         {330.0f, -360.0f}, "button_store.svg", [] { MenuPopups::ShowStorePanel(); });
        store->gameObject().SetActive(false);
        m.iapBuyButtons.push_back(engine::Ref<engine::GameObject>(&store->gameObject()));
    }
}

} // namespace

// Title and Play button are placed from the middle of the screen. The canvas is at least 1920
// high, so the top bar's lower edge is at 750 or higher, just above the title's upper edge at 745.
engine::RectTransform* MenuMainScreen::Build(engine::RectTransform* parent, menu& m) {
    engine::RectTransform* root = P::Stretch(ROOT, parent);
    BuildTopBar(root, m);
    P::Label(P::Rect("MenuTitle", root, kCentre, {1000.0f, 170.0f}, {0.0f, 660.0f}), "Star Wings", 130, true);
    BuildShop(root, m);
    engine::Ref<menu> ref(&m);
    // The reference is tested at click time, so the button does nothing if the menu is gone.
    P::Pill(PLAY_BUTTON, root, kCentre, {620.0f, 170.0f}, {0.0f, -640.0f}, "pill_play.svg", "Play", 80, [ref] {
        if (ref) ref->showLevelPanel();
    });
    return root;
}

} // namespace content
