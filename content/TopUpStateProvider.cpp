// TopUpStateProvider: PaymentCtrl's panels and purchase state as the state dump shows them.
#include "content/TopUpStateProvider.h"

#include "core/Consts.h"
#include "purchases/PaymentCtrl.h"
#include "purchases/PaymentLedger.h"

#include "engine/host/StateProviders.h"
#include "engine/prefs/PlayerPrefs.h"

namespace content {
namespace {

// Reports the top-up's panels, texts and purchase counters to the state dump. Register adds Fill
// to the engine's providers, and Fill reads the running PaymentCtrl through its static instance,
// together with the stored coins and the payment ledger. The two small helpers turn an unbound
// object into false or an empty text, so a field that is not set does not stop the dump.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string(); }

} // namespace

void TopUpStateProvider::Register() {
    // Outlives the scene, so building "TopUp" a second time does not add Fill again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::StateProviders::Add(&TopUpStateProvider::Fill);
}

void TopUpStateProvider::Fill(nlohmann::ordered_json& state) {
    const PaymentCtrl* ctrl = PaymentCtrl::instance;
    if (!ctrl) return;
    nlohmann::ordered_json topUp;
    topUp["confirm"] = Shown(ctrl->payPanelObj);
    topUp["paying"] = Shown(ctrl->paymentPanel);
    topUp["waiting"] = Shown(ctrl->waitingObj);
    topUp["failure"] = Shown(ctrl->depositFailObj);
    // Read from the preferences, not from the label, so a label that lags behind shows up as a
    // difference from "balanceText".
    topUp["balance"] = engine::PlayerPrefs::GetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_COINS,
                                                   Kelvo::Trezmo::Consts::DEFAULT_CURRENT_COINS);
    topUp["balanceText"] = TextOf(ctrl->userCoinTxt);
    topUp["depositText"] = TextOf(ctrl->depositTxt);
    topUp["finalCoinText"] = TextOf(ctrl->finalCoinTxt);
    topUp["orderNo"] = ctrl->payingOrderId;
    topUp["retryBudget"] = ctrl->beforeRetryTime;
    topUp["retryTime"] = ctrl->retryTime;
    topUp["queriesSent"] = ctrl->queriesSent();
    topUp["createsSent"] = ctrl->createsSent();
    topUp["pageOpen"] = ctrl->currentWebView != nullptr;
    topUp["unsettled"] = static_cast<int>(PaymentLedger::Unsettled().size());
    state["topUp"] = std::move(topUp);
}

} // namespace content
