// TopUpScreen: layout and wiring of the "TopUp" scene: the packs, the balance and the top-up's panels.
#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Builds the top-up screen in the game's look: a back button and the balance on top, the four packs as
/// cards, a contact button, and over them the confirmation panel, the pay-page panel (with its close button
/// "btn_close"), the waiting indicator and the failure panel, all bound to one PaymentCtrl.
class TopUpScreen {
public:
    /// Names of the scene's objects (also what `click NAME` presses in scenarios).
    static constexpr const char* CONTROLLER = "TopUpController";
    static constexpr const char* BACK_BUTTON = "TopUpBackButton";
    static constexpr const char* BALANCE_TEXT = "TopUpBalanceText";
    static constexpr const char* PACK_BUTTON = "TopUpPack";  ///< followed by 1 to 4
    static constexpr const char* CONTACT_BUTTON = "TopUpContactButton";
    static constexpr const char* CONFIRM_PANEL = "TopUpConfirmPanel";
    static constexpr const char* PAY_BUTTON = "TopUpPayButton";
    static constexpr const char* CONFIRM_CLOSE = "TopUpConfirmClose";
    static constexpr const char* PAYMENT_PANEL = "TopUpPaymentPanel";
    static constexpr const char* WAITING = "TopUpWaiting";
    static constexpr const char* FAIL_PANEL = "TopUpFailPanel";
    static constexpr const char* FAIL_CLOSE = "TopUpFailClose";

    /// Builds the scene's objects; the pack handed over by the opener (TopUpHandOver) opens at once.
    static void Build(engine::Scene& scene);
};

} // namespace content
