// CardFormScreen: the card form's fields, buttons and picker.
#include "content/CardFormScreen.h"

#include "content/CardPickerScreen.h"
#include "content/CardStateProvider.h"
#include "content/PopupParts.h"
#include "purchases/AmbrelCreditCard.h"
#include "purchases/PaymentCtrl.h"
#include "purchases/PaymentCtrlCredit.h"

#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"

#include <ctime>

namespace content {
namespace {

using P = PopupParts;
using Type = engine::InputField::ContentType;
// Lays out the card payment form in code and hands its widgets to the components that run it.
// Field turns one FieldDef into a captioned input box, and Build makes the open button, the panel
// with six such fields, and the picker, in that order. AmbrelCreditCard on the panel then receives
// the fields, picker and pay button, while PaymentCtrlCredit on the controller receives the open,
// pay and close buttons and the panel. Choosing a pack reaches that second component through
// PaymentCtrl's packChosen callback.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr engine::Color kInk{0.11f, 0.14f, 0.22f, 1.0f};
constexpr engine::Color kHint{0.55f, 0.6f, 0.7f, 1.0f};

struct FieldDef {
    const char* name;
    const char* caption;
    const char* hint;
    Type type;
    int limit;
    glm::vec2 at;    // centre of the box, from the card's top
    float width;
};

// A capsule (caption above, the box as its first child) holding a field of the given content type.
AmbrelCreditCardCapsule* Field(engine::Transform* card, const FieldDef& def) {
    engine::RectTransform* capsule = P::Rect(std::string(def.name) + "Capsule", card, kTop, {def.width, 180.0f}, def.at);
    // The 110-high box is centred 55 above the capsule's bottom edge, so it fills the lower 110 of
    // 180. The 60-high caption, centred 30 below the top, spans 120 to 180 and leaves a gap of 10.
    engine::RectTransform* box = P::Rect(def.name, capsule, {0.5f, 0.0f}, {def.width, 110.0f}, {0.0f, 55.0f});
    P::CardOn(box, "sprites/topup/field.svg", 28.0f)->SetRaycastTarget(true);
    engine::Text* hint = P::Label(P::Rect("Placeholder", box, {0.5f, 0.5f}, {def.width - 60.0f, 100.0f}), def.hint, 40,
                                  false, kHint);
    hint->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Neither label takes raycasts, so a tap on the text reaches the box image, which is the
    // raycast target for the InputField on the same object.
    hint->SetRaycastTarget(false);
    engine::Text* text = P::Label(P::Rect("Text", box, {0.5f, 0.5f}, {def.width - 60.0f, 100.0f}), "", 44, true, kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    auto* input = box->gameObject().AddComponent<engine::InputField>();
    input->SetContentType(def.type);
    input->SetCharacterLimit(def.limit);
    input->SetTextComponent(text);
    input->SetPlaceholder(hint);
    input->SetCaretColor(kInk);
    engine::Text* caption = P::Label(P::Rect(std::string(def.name) + "Caption", capsule, kTop, {def.width, 60.0f},
                                             {0.0f, -30.0f}),
                                     def.caption, 36, false, P::MUTED);
    caption->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Added last, when the box and its InputField already stand under the capsule; Build later
    // gets the expiry field back through the capsule's inputField().
    return capsule->gameObject().AddComponent<AmbrelCreditCardCapsule>();
}

} // namespace

// PaymentCtrl must already be on the controller, because the pack callback is attached only if
// GetComponent finds it here. The returned component belongs to the controller's object.
PaymentCtrlCredit* CardFormScreen::Build(engine::Transform* canvas, engine::RectTransform* confirmCard,
                                         engine::GameObject& controller) {
    CardStateProvider::Register();
    engine::Button* open = P::PillButton(OPEN_BUTTON, confirmCard, kBottom, {520.0f, 130.0f}, {0.0f, 130.0f}, P::PILL_OFF,
                                         "Pay by card", 52, nullptr);
    P::ImageOn(P::Rect("TopUpCardIcon", &open->transform(), {0.0f, 0.5f}, {84.0f, 84.0f}, {58.0f, 0.0f}),
               "sprites/topup/card.svg")
        ->SetPreserveAspect(true);

    engine::RectTransform* form = P::Stretch(FORM, canvas);
    P::ImageOn(form, "", engine::Color(0.0f, 0.0f, 0.0f, 0.7f), true);
    engine::RectTransform* card = P::Rect("CardFormCard", form, {0.5f, 0.5f}, {960.0f, 1400.0f});
    P::CardOn(card, "sprites/ui/panel.svg", 70.0f)->SetRaycastTarget(true);
    P::Label(P::Rect("CardFormTitle", card, kTop, {700.0f, 110.0f}, {0.0f, -90.0f}), "Pay by card", 64, true);
    engine::Button* close = P::ButtonOn(P::Rect(CLOSE, card, {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -40.0f}),
                                        "sprites/ui/button_close.svg", nullptr);

    // The order matters: the entries are reached by index below, with 3 as the expiry. Paired
    // fields are 400 wide at -215 and 215, so they span -415 to -15 and 15 to 415, the same 830 as
    // the full-width rows.
    const FieldDef defs[] = {
        {FIRST_NAME, "First name", "Ann", Type::Name, 40, {-215.0f, -300.0f}, 400.0f},
        {LAST_NAME, "Last name", "Lee", Type::Name, 40, {215.0f, -300.0f}, 400.0f},
        {NUMBER, "Card number", "1234 5678 9012 3456", Type::Digits, 19, {0.0f, -500.0f}, 830.0f},
        {EXPIRY, "Expiry", "MM/YY", Type::Standard, 5, {-215.0f, -700.0f}, 400.0f},
        {CVC, "Security code", "123", Type::Digits, 4, {215.0f, -700.0f}, 400.0f},
        {EMAIL, "E-mail", "ann@example.com", Type::EmailAddress, 80, {0.0f, -900.0f}, 830.0f},
    };
    // The size here and the loop bound must match the number of entries in defs.
    AmbrelCreditCardCapsule* capsules[6] = {};
    for (int i = 0; i < 6; ++i) capsules[i] = Field(card, defs[i]);
    // The expiry is picked, not typed: a button over its box opens the picker.
    engine::InputField* expiry = capsules[3]->inputField();
    expiry->SetInteractable(false);
    engine::ColorBlock look = expiry->colors();
    look.disabledColor = look.normalColor;  // it looks like the other fields; only typing is off
    expiry->SetColors(look);
    // The cast holds because Field put the InputField on a box made by P::Rect, whose transform is
    // a RectTransform.
    engine::RectTransform* expiryBox = &static_cast<engine::RectTransform&>(expiry->transform());
    engine::Button* pick = P::ButtonOn(P::Rect(EXPIRY_BUTTON, expiryBox, {0.5f, 0.5f}, {400.0f, 110.0f}), "", nullptr);
    // Alpha 0 hides the button's image but keeps it as the tap area, so the expiry text below
    // stays visible.
    pick->GetComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    P::ImageOn(P::Rect("CardExpiryIcon", expiryBox, {1.0f, 0.5f}, {80.0f, 80.0f}, {-55.0f, 0.0f}), "sprites/topup/calendar.svg")
        ->SetPreserveAspect(true);
    engine::Button* pay = P::PillButton(PAY, card, kBottom, {600.0f, 140.0f}, {0.0f, 150.0f}, P::PILL_ON, "Pay now", 58, nullptr);

    TimePicker* picker = CardPickerScreen::Build(canvas);
    form->gameObject().AddComponentWith<AmbrelCreditCard>([&](AmbrelCreditCard& f) {
        f.capsule_firstName = capsules[0];
        f.capsule_lastName = capsules[1];
        f.capsule_cardNum = capsules[2];
        f.capsule_yearMonth = capsules[3];
        f.capsule_cvc = capsules[4];
        f.capsule_email = capsules[5];
        f.btn_timePicker = pick;
        f.timePicker = picker;
        f.btn_pay = pay;
        // Until the picker has closed once: January of this year, what the wheels start on.
        f.month = "01";
        f.year = std::to_string(TimePicker::CurrentLocalYear());
    });
    PaymentCtrlCredit* credit = controller.AddComponentWith<PaymentCtrlCredit>([&](PaymentCtrlCredit& c) {
        c.payButton_openCredit = open;
        c.payButton_Credit = pay;
        c.creditCardPanel = &form->gameObject();
        c.finalCloseBtn_credit = close;
    });
    // Each pack chosen binds the card form's buttons for that pack.
    if (auto* ctrl = controller.GetComponent<PaymentCtrl>())
        ctrl->packChosen = [credit = engine::Ref<PaymentCtrlCredit>(credit)](int dollars) {
            // The callback is stored in PaymentCtrl and may run after the credit component is
            // gone, hence the Ref and this test.
            if (credit) credit->SetBtnClick(dollars);
        };
    return credit;
}

} // namespace content
