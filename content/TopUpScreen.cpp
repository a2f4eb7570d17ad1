// TopUpScreen: the top-up's canvas, pack cards and panels.
#include "content/TopUpScreen.h"

#include "content/CardFormScreen.h"
#include "content/CardPickerScreen.h"
#include "content/PopupParts.h"
#include "content/StepSpinner.h"
#include "content/TopUpHandOver.h"
#include "purchases/IAPCoinConfigures.h"
#include "purchases/PaymentCtrl.h"

#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace content {
namespace {

using P = PopupParts;
// Lays out the coin top-up in code and ties its widgets to one PaymentCtrl. Build makes the
// canvas, then creates the controller with a setup callback that runs before it wakes; in that
// callback the small builders add their parts under the canvas and store them in the controller's
// fields. Apart from the back button, the buttons made here get no click handler, only a place in
// the controller. The panels are full-screen overlays whose order under the canvas decides which
// one covers which, so the card form, built last, is moved down into its place.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Anchors are fractions of the parent with y pointing up, so an offset from a top anchor is
// negative: -85 lies 85 units below the edge, while +90 from kBottom lies above it.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
// Alpha 0.7 lets about a third of the brightness behind a panel through, so the player still sees
// where the panel was opened.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.7f};

// Makes the objects the rest of the layout relies on. The camera and the event system stand on
// their own in the scene; only the canvas is returned, because the background, the packs and the
// panels are all parented to it.
engine::RectTransform* BuildCanvas() {
    engine::GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(24, 28, 38));
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    // Every pack stays on screen, whatever the screen's shape.
    return P::FitCanvas("TopUpCanvas");
}

// A dimming layer over the whole screen that takes every tap, so nothing behind a panel can be pressed.
engine::RectTransform* Overlay(const std::string& name, engine::Transform* canvas) {
    engine::RectTransform* root = P::Stretch(name, canvas);
    // The last argument makes the layer a raycast target. Without it the dimming would be only
    // visual, and taps would reach the pack buttons behind an open panel.
    P::ImageOn(root, "", kDim, true);
    return root;
}

// The back button leaves through TopUpHandOver directly, without going through the controller. The
// balance label starts at "0" and is handed to the controller as userCoinTxt.
void BuildHeader(engine::Transform* canvas, PaymentCtrl& ctrl) {
    P::ButtonOn(P::Rect(TopUpScreen::BACK_BUTTON, canvas, {0.0f, 1.0f}, {140.0f, 140.0f}, {110.0f, -130.0f}),
                "sprites/topup/button_back.svg", [] { TopUpHandOver::GoBack(); });
    P::Label(P::Rect("TopUpTitle", canvas, kTop, {600.0f, 120.0f}, {0.0f, -130.0f}), "Coins", 80, true);
    engine::RectTransform* chip = P::Rect("TopUpBalance", canvas, kTop, {560.0f, 120.0f}, {0.0f, -290.0f});
    P::CardOn(chip, P::PILL_OFF, 40.0f);
    P::ImageOn(P::Rect("TopUpBalanceIcon", chip, {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f}), "sprites/ui/coin_icon.svg")
        ->SetPreserveAspect(true);
    engine::Text* balance =
        P::Label(P::Rect(TopUpScreen::BALANCE_TEXT, chip, kCentre, {380.0f, 110.0f}, {40.0f, 0.0f}), "0", 60, true, P::ACCENT);
    // Left-aligned so that a longer balance grows to the right, away from the coin. Measured from
    // the chip's centre, the icon ends at -165 and the text starts at -150, whatever the number of
    // digits.
    balance->SetAlignment(engine::TextAnchor::MiddleLeft);
    ctrl.userCoinTxt = balance;
}

// One pack: its picture, the coins it gives and the price on its button.
engine::Button* BuildPack(engine::Transform* canvas, int k, const Kelvo::Trezmo::Purchasing::IAPCoinData& pack) {
    // Cards 1 and 2 form the upper row, 3 and 4 the lower one, odd numbers on the left: card 3
    // goes to (-235, -290). Centres 470 apart across and 520 apart down leave a gap of 40 between
    // cards of 430 x 480.
    const glm::vec2 at{(k % 2 == 1 ? -235.0f : 235.0f), (k <= 2 ? 230.0f : -290.0f)};
    engine::RectTransform* card = P::Rect("TopUpPackCard" + std::to_string(k), canvas, kCentre, {430.0f, 480.0f}, at);
    P::CardOn(card, "sprites/ui/shop_item.svg", 34.0f);
    P::ImageOn(P::Rect("TopUpPackPicture" + std::to_string(k), card, kTop, {220.0f, 220.0f}, {0.0f, -140.0f}),
               "sprites/topup/pack_" + std::to_string(k) + ".svg")
        ->SetPreserveAspect(true);
    P::Label(P::Rect("TopUpPackCoins" + std::to_string(k), card, kCentre, {400.0f, 80.0f}, {0.0f, -40.0f}),
             std::to_string(pack.coinAmount) + " coins", 50, true, P::ACCENT);
    // The price comes from PaymentCtrl's own table and the coins from the loaded pack, so both
    // lists must keep the same order: card 3 shows PACK_DOLLARS[2] beside the coins of entry 2.
    // `k` has to start at 1.
    const std::string price = "$" + std::to_string(PaymentCtrl::PACK_DOLLARS[k - 1]);
    return P::PillButton(TopUpScreen::PACK_BUTTON + std::to_string(k), card, kBottom, {300.0f, 110.0f}, {0.0f, 90.0f},
                         P::PILL_ON, price, 54, nullptr);
}

// Returns the card, which the card form adds its button to.
engine::RectTransform* BuildConfirmPanel(engine::Transform* canvas, PaymentCtrl& ctrl) {
    // The overlay's root, not the card on it, is what the controller gets, so switching that one
    // object shows or hides the dimming and the card together. This root is still active when the
    // builder returns, unlike those of the three panels built after it.
    engine::RectTransform* root = Overlay(TopUpScreen::CONFIRM_PANEL, canvas);
    ctrl.payPanelObj = &root->gameObject();
    engine::RectTransform* panel = P::Rect("TopUpConfirmCard", root, kCentre, {900.0f, 1060.0f});
    P::CardOn(panel, "sprites/ui/panel.svg", 70.0f)->SetRaycastTarget(true);
    P::Label(P::Rect("TopUpConfirmTitle", panel, kTop, {600.0f, 110.0f}, {0.0f, -85.0f}), "Buy coins", 64, true);
    P::ButtonOn(P::Rect(TopUpScreen::CONFIRM_CLOSE, panel, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f}),
                "sprites/ui/button_close.svg", nullptr);
    // Found again by the name given just above, and the result is used at once, so both places
    // must use the same constant and the button has to be a direct child of this card.
    ctrl.finalCloseBtn = panel->Find(TopUpScreen::CONFIRM_CLOSE)->gameObject().GetComponent<engine::Button>();
    ctrl.depositTxt = P::Label(P::Rect("TopUpDepositText", panel, kTop, {600.0f, 150.0f}, {0.0f, -280.0f}), "$0", 120, true);
    engine::RectTransform* coins = P::Rect("TopUpDepositCoins", panel, kTop, {600.0f, 100.0f}, {0.0f, -420.0f});
    // Coin and amount centred as a pair for the packs' three- and four-digit amounts (about 260 units wide).
    P::ImageOn(P::Rect("TopUpDepositCoinIcon", coins, kCentre, {90.0f, 90.0f}, {-85.0f, 0.0f}), "sprites/ui/coin_icon.svg")
        ->SetPreserveAspect(true);
    engine::Text* amount = P::Label(P::Rect("TopUpDepositCoinText", coins, kCentre, {300.0f, 100.0f}, {130.0f, 0.0f}), "0",
                                    64, true, P::ACCENT);
    // Keeps the first digit next to the coin: the icon spans -130 to -40 from the centre and the
    // text begins at -20. An amount about 150 wide then ends at 130, which balances the pair.
    amount->SetAlignment(engine::TextAnchor::MiddleLeft);
    ctrl.depositCoinTxt = amount;
    P::Label(P::Rect("TopUpFinalCoinLabel", panel, kTop, {700.0f, 70.0f}, {0.0f, -530.0f}), "Balance after buying", 40,
             false, P::MUTED);
    ctrl.finalCoinTxt =
        P::Label(P::Rect("TopUpFinalCoinText", panel, kTop, {700.0f, 80.0f}, {0.0f, -600.0f}), "0", 54, true);
    // The button's lower edge is 225 units above the bottom of the card, which leaves a free strip
    // under it on the card that the card form also adds to.
    ctrl.payButton_final = P::PillButton(TopUpScreen::PAY_BUTTON, panel, kBottom, {520.0f, 130.0f}, {0.0f, 290.0f},
                                         P::PILL_ON, "Pay on the web", 52, nullptr);
    return panel;
}

// The card's size is tied to the confirmation card's. That card's close button reaches 470 across
// and 550 up from the centre, and this card covers 480 by 550, so making it smaller would bring
// the other close button into view.
void BuildPaymentPanel(engine::Transform* canvas, PaymentCtrl& ctrl) {
    engine::RectTransform* root = Overlay(TopUpScreen::PAYMENT_PANEL, canvas);
    ctrl.paymentPanel = &root->gameObject();
    // Larger than the confirmation card, so its close button is the only one in sight while a page is open.
    engine::RectTransform* panel = P::Rect("TopUpPaymentCard", root, kCentre, {960.0f, 1100.0f});
    P::CardOn(panel, "sprites/ui/panel.svg", 70.0f)->SetRaycastTarget(true);
    P::Label(P::Rect("TopUpPaymentTitle", panel, kTop, {760.0f, 110.0f}, {0.0f, -85.0f}), "Secure payment page", 58, true);
    P::ImageOn(P::Rect("TopUpSecureIcon", panel, kTop, {280.0f, 280.0f}, {0.0f, -380.0f}), "sprites/topup/secure.svg")
        ->SetPreserveAspect(true);
    P::Label(P::Rect("TopUpPaymentHint", panel, kTop, {860.0f, 160.0f}, {0.0f, -650.0f}),
             "Finish paying on the payment page.\nYour coins arrive as soon as it is paid.", 40, false, P::MUTED);
    // Its click listeners stay empty while a page is open: a pointer released over it ends the page.
    P::ButtonOn(P::Rect(PaymentCtrl::CLOSE_BUTTON_NAME, panel, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f}),
                "sprites/ui/button_close.svg", nullptr);
    // The controller needs the button itself as well as its name, so it is looked up while the
    // panel is being built. Renaming it means changing CLOSE_BUTTON_NAME, not the text here.
    ctrl.closeBtn = panel->Find(PaymentCtrl::CLOSE_BUTTON_NAME)->gameObject().GetComponent<engine::Button>();
    root->gameObject().SetActive(false);
}

// This overlay has no button of its own and takes the taps meant for what lies under it, so
// whoever shows it must also hide it, on failure as well as on success.
void BuildWaiting(engine::Transform* canvas, PaymentCtrl& ctrl) {
    engine::RectTransform* root = Overlay(TopUpScreen::WAITING, canvas);
    ctrl.waitingObj = &root->gameObject();
    // On a card of its own, so the ring never reads as part of the panel under it.
    engine::RectTransform* card = P::Rect("TopUpWaitingCard", root, kCentre, {560.0f, 480.0f});
    P::CardOn(card, "sprites/ui/panel_small.svg", 70.0f);
    engine::Image* ring =
        P::ImageOn(P::Rect("TopUpWaitingIcon", card, kCentre, {220.0f, 220.0f}, {0.0f, 50.0f}), "sprites/topup/waiting.svg");
    ring->SetPreserveAspect(true);
    // Sits on the ring's own object rather than on the card, so the card and its text are not part
    // of what it works on.
    ring->gameObject().AddComponent<StepSpinner>();
    P::Label(P::Rect("TopUpWaitingText", card, kCentre, {500.0f, 90.0f}, {0.0f, -140.0f}), "Please wait", 54, true);
    root->gameObject().SetActive(false);
}

// The wording is fixed, so every failure shown here reads the same. The controller receives just
// the overlay to switch and the "OK" button.
void BuildFailPanel(engine::Transform* canvas, PaymentCtrl& ctrl) {
    engine::RectTransform* root = Overlay(TopUpScreen::FAIL_PANEL, canvas);
    ctrl.depositFailObj = &root->gameObject();
    engine::RectTransform* panel = P::Rect("TopUpFailCard", root, kCentre, {860.0f, 700.0f});
    P::CardOn(panel, "sprites/ui/panel_small.svg", 70.0f)->SetRaycastTarget(true);
    P::ImageOn(P::Rect("TopUpFailIcon", panel, kTop, {200.0f, 200.0f}, {0.0f, -170.0f}), "sprites/topup/fail.svg")
        ->SetPreserveAspect(true);
    P::Label(P::Rect("TopUpFailTitle", panel, kTop, {760.0f, 90.0f}, {0.0f, -330.0f}), "Top-up failed", 58, true);
    P::Label(P::Rect("TopUpFailHint", panel, kTop, {760.0f, 110.0f}, {0.0f, -430.0f}),
             "No coins were added. Try again later.", 38, false, P::MUTED);
    ctrl.depositFailCloseBtn = P::PillButton(TopUpScreen::FAIL_CLOSE, panel, kBottom, {360.0f, 120.0f}, {0.0f, 110.0f},
                                             P::PILL_ON, "OK", 52, nullptr);
}

} // namespace

// The order of the steps matters: the canvas comes first because the rest hangs under it, then the
// controller with the panels it is bound to, and the card form last, because it needs both the
// confirmation card and the controller.
void TopUpScreen::Build(engine::Scene&) {
    engine::RectTransform* canvas = BuildCanvas();
    // The canvas expands past 1080 x 1920 on one side (the height on a long phone, the width on a wide screen):
    // the background covers it at its own shape, as on Home, so its circles stay round.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The limit is 9:16, or 0.5625. A 1080 x 2400 phone gives 0.45 and is fitted to its width (0);
    // a 1920 x 1080 screen gives 1.78 and is fitted to its height (1). Either way the whole 1080 x
    // 1920 design area fits.
    const float match = aspect > 1080.0f / 1920.0f ? 1.0f : 0.0f;
    // Created before the other parts under the canvas, so it lies behind them.
    P::ImageOn(P::Cover("TopUpBackground", canvas, {1080.0f, 1920.0f}, P::CanvasSize(match)), "sprites/ui/background.svg");
    auto packs = Kelvo::Trezmo::Purchasing::IAPCoinConfigures::LoadDefault();

    engine::GameObject* controller = engine::CreateGameObject(CONTROLLER);
    // Set inside the setup callback and read after it, which is why it lives out here. This relies
    // on the callback having run by the time AddComponentWith returns.
    engine::RectTransform* confirmCard = nullptr;
    // Bound before it wakes: Awake already moves and hides the panels.
    controller->AddComponentWith<PaymentCtrl>([&](PaymentCtrl& ctrl) {
        ctrl.m_CoinConfigures = packs;
        // Reading clears the hand-over, so the value is taken once and kept in the controller,
        // ready before Awake.
        ctrl.startPack = TopUpHandOver::TakePack();
        BuildHeader(canvas, ctrl);
        engine::Button* buttons[4] = {};
        for (int k = 1; k <= 4; ++k) {
            const auto& data = packs->datas();
            // Card `k` shows entry k - 1. With only three packs loaded, card 4 gets a default
            // IAPCoinData instead of an index past the end, so the four button fields below are
            // filled in any case.
            buttons[k - 1] = BuildPack(canvas, k, k <= static_cast<int>(data.size()) ? data[static_cast<size_t>(k - 1)]
                                                                                    : Kelvo::Trezmo::Purchasing::IAPCoinData{});
        }
        ctrl.payButton_1 = buttons[0];
        ctrl.payButton_2 = buttons[1];
        ctrl.payButton_3 = buttons[2];
        ctrl.payButton_4 = buttons[3];
        engine::Text* contact = nullptr;
        ctrl.contactUsBtn = P::PillButton(CONTACT_BUTTON, canvas, kBottom, {520.0f, 120.0f}, {0.0f, 170.0f}, P::PILL_OFF,
                                          "Contact us", 46, nullptr, &contact);
        // A child of the button, so it moves and hides with it.
        P::ImageOn(P::Rect("TopUpContactIcon", &ctrl.contactUsBtn->transform(), {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f}),
                   "sprites/topup/button_mail.svg")
            ->SetPreserveAspect(true);
        // Build order is stacking order: the payment panel covers the confirmation, the waiting
        // card covers both, and the failure panel lies on top of them. Swapping two of these calls
        // changes which panel can be seen and pressed.
        confirmCard = BuildConfirmPanel(canvas, ctrl);
        BuildPaymentPanel(canvas, ctrl);
        BuildWaiting(canvas, ctrl);
        BuildFailPanel(canvas, ctrl);
    });
    // The card form goes between the confirmation panel and the panels that cover it (pay page, waiting, failure).
    CardFormScreen::Build(canvas, confirmCard, *controller);
    engine::Transform* payment = canvas->Find(PAYMENT_PANEL);
    engine::Transform* form = canvas->Find(CardFormScreen::FORM);
    engine::Transform* picker = canvas->Find(CardPickerScreen::PICKER);
    if (payment && form && picker) {
        // Read once, before anything moves, because each insertion pushes the payment panel up.
        // With that panel at 10, the form takes 10 and the picker 11, and the payment panel ends
        // at 12 with the waiting and failure panels still above it.
        const int at = payment->GetSiblingIndex();
        form->SetSiblingIndex(at);
        picker->SetSiblingIndex(at + 1);
    }
}

} // namespace content
