// CardStateProvider: PaymentCtrlCredit's and the form's state as the state dump shows them.
#include "content/CardStateProvider.h"

#include "purchases/AmbrelCreditCard.h"
#include "purchases/PaymentCtrl.h"
#include "purchases/PaymentCtrlCredit.h"

#include "engine/host/StateProviders.h"

namespace content {

// Reports the card form's state to the state dump. Register adds Fill to the state providers once,
// guarded by a static flag, so building the form again does not add it twice. Fill then reads the
// live form and payment controller at each dump and writes nothing unless the controller exists.
void CardStateProvider::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::StateProviders::Add(&CardStateProvider::Fill);
}

void CardStateProvider::Fill(nlohmann::ordered_json& state) {
    AmbrelCreditCard* form = AmbrelCreditCard::instance;
    // Both components live on one object, so without a PaymentCtrl there is no card section
    // either.
    PaymentCtrlCredit* credit =
        PaymentCtrl::instance ? PaymentCtrl::instance->gameObject().GetComponent<PaymentCtrlCredit>() : nullptr;
    if (!credit) return;
    nlohmann::ordered_json card;
    card["form"] = credit->creditCardPanel && credit->creditCardPanel->activeInHierarchy();
    card["picker"] = form && form->timePicker && form->timePicker->gameObject().activeInHierarchy();
    int filled = 0;
    std::string expiry;
    if (form) {
        // Only whether each typed field has text is counted, 0 to 5; the expiry is left out
        // because it is picked.
        for (const auto& c : {form->capsule_firstName, form->capsule_lastName, form->capsule_cardNum, form->capsule_cvc,
                              form->capsule_email})
            if (c && !c->text().empty()) ++filled;
        if (form->capsule_yearMonth) expiry = form->capsule_yearMonth->text();
    }
    card["expiry"] = expiry;
    card["month"] = form ? form->month : "";
    // Years after this one, so a script's expectation holds in any year.
    card["yearsAhead"] = form && !form->year.empty() ? std::stoi(form->year) - TimePicker::CurrentLocalYear() : 0;
    card["filled"] = filled;
    card["orderNo"] = credit->payingOrderId;
    card["createsSent"] = credit->createsSent();
    card["retryBudget"] = credit->beforeRetryTime;
    card["retryTime"] = credit->retryTime;
    state["card"] = std::move(card);
}

} // namespace content
