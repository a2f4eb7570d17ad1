// AmbrelCreditCard: the card form's six fields, the expiry picked on the date picker and the form's pay button.
#pragma once

#include "purchases/AmbrelCreditCardCapsule.h"
#include "purchases/PaymentRequests.h"
#include "purchases/TimePicker.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

#include <string>

/// The form. No field is checked here: the centre judges the card. What is typed stays in the fields until
/// the order is paid or the form is closed, when Clear empties them; it is read only into the request body.
class AmbrelCreditCard : public engine::Behaviour {
public:
    /// The live form, or nullptr.
    static AmbrelCreditCard* instance;

    engine::Ref<AmbrelCreditCardCapsule> capsule_firstName, capsule_lastName, capsule_cardNum, capsule_yearMonth,
        capsule_cvc, capsule_email;           ///< the six fields
    engine::Ref<engine::Button> btn_timePicker;  ///< opens the date picker
    engine::Ref<TimePicker> timePicker;          ///< the date picker
    engine::Ref<engine::Button> btn_pay;         ///< the form's pay button (bound by the scene)
    std::string year;   ///< chosen expiry year, four digits (scene data until the picker has closed once)
    std::string month;  ///< chosen expiry month, two digits (the same)

    void Start() override;
    void OnDestroy() override;

    /// Runs each time the picker closes: `month`, `year` and the expiry field ("12/30") from the wheels.
    void ExpiryChosen();
    /// What the form holds, for the card create request.
    PaymentRequests::CardDetails Details();
    /// Empties every field and puts the expiry back to the scene's values.
    void Clear();

private:
    std::string m_initialYear, m_initialMonth;
};
