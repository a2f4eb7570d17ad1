// CardFormScreen: layout of the card form on the top-up screen and its binding to PaymentCtrlCredit.
#pragma once

class PaymentCtrlCredit;

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}

namespace content {

/// Builds the "Pay by card" button on the confirmation card, and over the confirmation panel the card form
/// (first and last name, card number, expiry with its picker, security code, e-mail, pay and close) with the
/// date picker over it; adds PaymentCtrlCredit to the controller and binds it.
class CardFormScreen {
public:
    /// Names of the scene's objects (also what `click NAME` and `type NAME TEXT` use in scenarios).
    static constexpr const char* OPEN_BUTTON = "TopUpCardButton";
    static constexpr const char* FORM = "CardFormPanel";
    static constexpr const char* CLOSE = "CardFormClose";
    static constexpr const char* PAY = "CardPayButton";
    static constexpr const char* EXPIRY_BUTTON = "CardExpiryButton";
    static constexpr const char* FIRST_NAME = "CardFirstNameField";
    static constexpr const char* LAST_NAME = "CardLastNameField";
    static constexpr const char* NUMBER = "CardNumberField";
    static constexpr const char* EXPIRY = "CardExpiryField";
    static constexpr const char* CVC = "CardCvcField";
    static constexpr const char* EMAIL = "CardEmailField";

    /// The "Pay by card" button on `confirmCard`; the form and picker under `canvas` (drawn in build order, so
    /// call it after the confirmation panel and before the panels that must cover the form).
    static PaymentCtrlCredit* Build(engine::Transform* canvas, engine::RectTransform* confirmCard,
                                    engine::GameObject& controller);
};

} // namespace content
