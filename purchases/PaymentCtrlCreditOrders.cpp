// PaymentCtrlCredit: the card order's status queries, polling, follow-up and crediting.
#include "purchases/PaymentCtrlCredit.h"

#include "purchases/AmbrelCreditCard.h"
#include "purchases/PaymentCtrl.h"
#include "purchases/PaymentLedger.h"

#include "engine/base/Log.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// The handle is overwritten on each call, so it tracks the newest query alone; AfterPayCountdown
// therefore stops a running one before it calls this.
void PaymentCtrlCredit::AfterPayRequest() { afterPayCoroutine = StartRoutine(AfterPayWebRequest(payingOrderId)); }

// Keeps its own copy of the order number, so the answer is matched to the order that was asked
// about even if payingOrderId changes during the wait.
engine::Routine PaymentCtrlCredit::AfterPayWebRequest(std::string theOrderId) {
    if (!PaymentCtrl::instance) co_return;
    engine::HttpExchange exchange = co_await PaymentCtrl::instance->SendStatusQuery(theOrderId);
    const engine::HttpResult& result = exchange.result();
    if (result.failed()) {
        // On the card route a failed status exchange only hides the waiting indicator.
        engine::Log::Error("web err " + result.error);
        // The instance is looked up again because it may have gone while the routine was waiting.
        if (PaymentCtrl::instance) SetShown(PaymentCtrl::instance->waitingObj, false);
        co_return;
    }
    AfterPaySuccess(theOrderId, StatusAnswer::Read(result.text));
}

// Both the polling and the single queries end here, so one order can be reported paid more than
// once; the ledger's credited mark makes the second report change nothing.
void PaymentCtrlCredit::AfterPaySuccess(const std::string& orderNo, const StatusAnswer& answer) {
    PaymentCtrl* ctrl = PaymentCtrl::instance;
    if (!ctrl) return;
    // A late answer about an earlier card order settles that order but leaves the screen alone.
    const bool current = orderNo == payingOrderId;
    switch (answer.kind) {
    case StatusAnswer::Kind::Refused:
    case StatusAnswer::Kind::Malformed:
        // The order stays written down and is asked about again when the top-up opens next.
        if (answer.kind == StatusAnswer::Kind::Malformed)
            engine::Log::Warning("PaymentCtrlCredit: the status answer is not one the client can read; order " +
                                 orderNo + " stays unsettled.");
        if (current) ShowFailure();
        return;
    case StatusAnswer::Kind::Paid:
        // The coins come from the ledger entry, not from the pack chosen now, so a late answer
        // still credits the right amount.
        PaymentLedger::Credit(orderNo);
        ctrl->ShowBalance();
        if (!current) return;
        SetShown(ctrl->waitingObj, false);
        SetShown(ctrl->paymentPanel, false);
        SetShown(ctrl->payPanelObj, false);
        CloseForm();
        StopPolling();
        CloseWebView();
        return;
    case StatusAnswer::Kind::Failed:
        PaymentLedger::Drop(orderNo);
        if (!current) return;
        ShowFailure();
        // The handler is cleared when the page closes, so it may be empty when the failure arrives
        // through a follow-up query.
        if (ctrl->closeAction_fail) ctrl->closeAction_fail();
        engine::Log::Warning("pay fail !!");
        return;
    case StatusAnswer::Kind::Pending:
        if (!current) return;
        engine::Log::Warning("wait for more time");
        // While the panel is showing, DetectPay asks again by itself; a countdown here as well
        // would add a second chain of queries.
        if (!(ctrl->paymentPanel && ctrl->paymentPanel->activeSelf())) StartRoutine(AfterPayCountdown());
        return;
    }
}

// With retryTime at 1 from ClosePage, the first pending answer lowers it to 0, waits and asks
// again. A second pending answer finds 0 and just hides the indicator; the order stays in the
// ledger.
engine::Routine PaymentCtrlCredit::AfterPayCountdown() {
    if (retryTime <= 0) {
        if (PaymentCtrl::instance) SetShown(PaymentCtrl::instance->waitingObj, false);
        co_return;
    }
    --retryTime;
    co_await engine::WaitSeconds{PaymentCtrl::FOLLOW_UP_SECONDS};
    if (afterPayCoroutine.IsRunning()) StopRoutine(afterPayCoroutine);
    AfterPayRequest();
}

void PaymentCtrlCredit::StartDetectPay() {
    // The old routine has to stop before its handle is replaced, or it would go on polling with
    // nothing left to stop it by.
    StopPolling();
    detectPayCoroutine = StartRoutine(DetectPay());
}

engine::Routine PaymentCtrlCredit::DetectPay() {
    // Fixed for the life of the routine, so AfterPaySuccess can compare it with payingOrderId and
    // recognise an answer about an earlier order.
    const std::string orderNo = payingOrderId;
    for (;;) {
        co_await engine::WaitSeconds{PaymentCtrl::POLL_SECONDS};
        // Awaited here, so stopping the polling also drops an answer still on its way.
        if (!PaymentCtrl::instance) co_return;
        engine::HttpExchange exchange = co_await PaymentCtrl::instance->SendStatusQuery(orderNo);
        const engine::HttpResult& result = exchange.result();
        if (result.failed()) {
            engine::Log::Error("web err " + result.error);
            if (PaymentCtrl::instance) SetShown(PaymentCtrl::instance->waitingObj, false);
            // Goes back to the wait at the top of the loop, so a lost connection is retried at the
            // normal polling pace.
            continue;
        }
        AfterPaySuccess(orderNo, StatusAnswer::Read(result.text));
    }
}
