// AmbrelCreditCard: binding the picker, the expiry text and reading and clearing the fields.
#include "purchases/AmbrelCreditCard.h"

#include "purchases/PaymentIds.h"

#include "engine/object/GameObject.h"

// Collects what is typed into the card form and hands it over as one CardDetails. Start wires the
// date picker and its button; closing the picker runs ExpiryChosen, which fills month and year.
// Details reads the other values from the capsules on demand, and Clear resets everything.
AmbrelCreditCard* AmbrelCreditCard::instance = nullptr;

namespace {
// An unbound capsule reads as empty text, so Details works on a partly bound form.
std::string TextOf(const engine::Ref<AmbrelCreditCardCapsule>& capsule) { return capsule ? capsule->text() : std::string(); }
} // namespace

void AmbrelCreditCard::Start() {
    instance = this;
    // Saved before the picker can overwrite them; Clear puts these values back.
    m_initialYear = year;
    m_initialMonth = month;
    if (timePicker) timePicker->SetCloseAction([this] { ExpiryChosen(); });
    // The number is taken as typed; the centre checks it.
    if (capsule_cardNum) capsule_cardNum->SetChangeValueAction([](const std::string&) {});
    if (btn_timePicker) {
        // Drops listeners added earlier, so a click runs just this one.
        btn_timePicker->onClick().RemoveAllListeners();
        btn_timePicker->onClick().AddListener([this] {
            if (timePicker) timePicker->gameObject().SetActive(true);
        });
    }
}

void AmbrelCreditCard::OnDestroy() {
    // A form started later may have taken the pointer over, and it must keep it.
    if (instance == this) instance = nullptr;
}

void AmbrelCreditCard::ExpiryChosen() {
    if (!timePicker) return;
    const int m = timePicker->GetMonthNum();
    const int y = timePicker->GetYearNum();
    month = PaymentIds::TimeNormal(m);
    year = std::to_string(y);
    engine::InputField* field = capsule_yearMonth ? capsule_yearMonth->inputField() : nullptr;
    // The field shows a short year while the member keeps the full one: 2030 % 1000 is 30, giving
    // "12/30".
    if (field) field->SetText(month + "/" + std::to_string(y % 1000));
}

PaymentRequests::CardDetails AmbrelCreditCard::Details() {
    PaymentRequests::CardDetails card;
    card.cardNumber = TextOf(capsule_cardNum);
    card.cvc = TextOf(capsule_cvc);
    // Expiry comes from the members, not from the text of capsule_yearMonth, which is display
    // only.
    card.year = year;
    card.month = month;
    card.firstName = TextOf(capsule_firstName);
    card.lastName = TextOf(capsule_lastName);
    card.email = TextOf(capsule_email);
    return card;
}

void AmbrelCreditCard::Clear() {
    for (const auto& capsule : {capsule_firstName, capsule_lastName, capsule_cardNum, capsule_yearMonth, capsule_cvc,
                                capsule_email})
        if (capsule) capsule->Clear();
    // Emptying the field does not touch these members, and Details would otherwise still return
    // the last chosen expiry.
    year = m_initialYear;
    month = m_initialMonth;
}
