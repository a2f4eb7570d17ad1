// PaymentCtrl: creating the order, the pay page, polling and follow-up queries, and crediting the coins.
#include "purchases/PaymentCtrl.h"

#include "purchases/PaymentIds.h"
#include "purchases/PaymentLedger.h"
#include "purchases/PaymentRequests.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace {

std::vector<std::pair<std::string, std::string>> Headers() {
    return {{"Content-Type", PaymentRequests::CONTENT_TYPE}};
}

int64_t Now() { return PaymentIds::NearestEven(PaymentIds::SystemSeconds()); }

} // namespace

engine::HttpExchange PaymentCtrl::SendCreate(const std::string& orderId) {
    ++m_createsSent;
    m_appOrderIds.push_back(orderId);
    const auto request = PaymentRequests::PayPageCreate(BaseJsonData(), orderId, moneyAmount, appSecret);
    return engine::HttpClient::Current().Post(thisUrl + PaymentRequests::PAYPAL_PATH, PaymentRequests::Body(request),
                                              Headers());
}

engine::HttpExchange PaymentCtrl::SendStatusQuery(const std::string& orderNo) {
    ++m_queriesSent;
    const auto request = PaymentRequests::StatusQuery(BaseJsonData(), orderNo, appSecret);
    // Values are percent-encoded so an order number holding "&", "=" or a blank stays one value; the
    // signature is over the raw values.
    const std::string query = PaymentRequests::QueryString(request, [](const std::string& v) { return engine::Url::Encode(v); });
    return engine::HttpClient::Current().Get(thisUrl + PaymentRequests::QUERY_PATH + query, Headers());
}

void PaymentCtrl::StartRequest(int theMoneyAmount, int theTokenAmount) {
    beforeRetryTime = CREATE_BUDGET;
    m_appOrderIds.clear();
    SetShown(waitingObj, true);
    moneyAmount = theMoneyAmount;
    tokenAmount = theTokenAmount;
    StartRoutine(WebRequest(OrderId()));
}

engine::Routine PaymentCtrl::WebRequest(std::string theOrderId) {
    engine::HttpExchange exchange = co_await SendCreate(theOrderId);
    const engine::HttpResult& result = exchange.result();
    if (result.failed()) {
        engine::Log::Error("web err " + result.error);
        ShowFailure();
        co_return;
    }
    PaySuccess(CreateAnswer::Read(result.text));
}

void PaymentCtrl::PaySuccess(const CreateAnswer& answer) {
    switch (answer.kind) {
    case CreateAnswer::Kind::WebView:
        payingOrderId = answer.orderNo;
        // Written down before the page opens: from here on a payment cannot be lost with the game.
        PaymentLedger::AddUnsettled(payingOrderId, tokenAmount, Now());
        OpenPayPanel(answer.url);
        return;
    case CreateAnswer::Kind::NoPage:
        if (--beforeRetryTime >= 1) {
            StartRoutine(WebRequest(OrderId()));
            return;
        }
        break;
    case CreateAnswer::Kind::Refused:
        break;
    case CreateAnswer::Kind::Malformed:
        engine::Log::Warning("PaymentCtrl: the create answer is not one the client can read; the purchase has failed.");
        break;
    }
    ShowFailure();
}

void PaymentCtrl::OpenPayPanel(const std::string& theUrl) {
    StartDetectPay();
    SetShown(waitingObj, false);
    SetShown(paymentPanel, true);
    CloseWebView();
    currentWebView = std::make_unique<PayPage>(webViewTemplate, theUrl);
    if (closeBtn) closeBtn->onClick().RemoveAllListeners();
    closeAction = [this] { ClosePage(); };
    closeAction_fail = [this] { FailPage(); };
}

void PaymentCtrl::ClosePage() {
    StopPolling();
    SetShown(waitingObj, true);
    CloseWebView();
    SetShown(paymentPanel, false);
    retryTime = 1;
    AfterPayRequest();
}

void PaymentCtrl::FailPage() {
    StopPolling();
    CloseWebView();
    SetShown(paymentPanel, false);
}

void PaymentCtrl::StopPolling() {
    if (detectPayCoroutine.IsRunning()) StopRoutine(detectPayCoroutine);
}

void PaymentCtrl::CloseWebView() {
    if (!currentWebView) return;
    // Moved out first: closing is final, and no page end of this view may come back through closeAction.
    std::unique_ptr<PayPage> page = std::move(currentWebView);
    page->Close();
    closeAction = nullptr;
    closeAction_fail = nullptr;
}

void PaymentCtrl::AfterPayRequest() { afterPayCoroutine = StartRoutine(AfterPayWebRequest(payingOrderId)); }

engine::Routine PaymentCtrl::AfterPayWebRequest(std::string theOrderId) {
    engine::HttpExchange exchange = co_await SendStatusQuery(theOrderId);
    const engine::HttpResult& result = exchange.result();
    if (result.failed()) {
        engine::Log::Error("web err " + result.error);
        ShowFailure();
        co_return;
    }
    AfterPaySuccess(theOrderId, StatusAnswer::Read(result.text));
}

void PaymentCtrl::AfterPaySuccess(const std::string& orderNo, const StatusAnswer& answer) {
    // A late answer about an earlier order settles that order but leaves the screen to the purchase under way.
    const bool current = orderNo == payingOrderId;
    switch (answer.kind) {
    case StatusAnswer::Kind::Refused:
    case StatusAnswer::Kind::Malformed:
        // The order stays written down; it is asked about again the next time the screen opens.
        if (answer.kind == StatusAnswer::Kind::Malformed)
            engine::Log::Warning("PaymentCtrl: the status answer is not one the client can read; order " + orderNo +
                                 " stays unsettled.");
        if (current) ShowFailure();
        return;
    case StatusAnswer::Kind::Paid:
        // Credited at most once, whichever of the answers in flight comes first.
        PaymentLedger::Credit(orderNo);
        ShowBalance();
        if (!current) return;
        SetShown(waitingObj, false);
        SetShown(paymentPanel, false);
        SetShown(payPanelObj, false);
        StopPolling();
        CloseWebView();
        return;
    case StatusAnswer::Kind::Failed:
        PaymentLedger::Drop(orderNo);
        if (!current) return;
        ShowFailure();
        if (closeAction_fail) closeAction_fail();
        return;
    case StatusAnswer::Kind::Pending:
        if (current && !(paymentPanel && paymentPanel->activeSelf())) StartRoutine(AfterPayCountdown());
        return;
    }
}

engine::Routine PaymentCtrl::AfterPayCountdown() {
    if (retryTime <= 0) {
        SetShown(waitingObj, false);
        co_return;
    }
    --retryTime;
    co_await engine::WaitSeconds{FOLLOW_UP_SECONDS};
    if (afterPayCoroutine.IsRunning()) StopRoutine(afterPayCoroutine);
    AfterPayRequest();
}

void PaymentCtrl::StartDetectPay() {
    StopPolling();
    detectPayCoroutine = StartRoutine(DetectPay());
}

engine::Routine PaymentCtrl::DetectPay() {
    const std::string orderNo = payingOrderId;
    for (;;) {
        co_await engine::WaitSeconds{POLL_SECONDS};
        // The query is awaited here, not in a routine of its own, so stopping the polling also drops an
        // answer still on its way.
        engine::HttpExchange exchange = co_await SendStatusQuery(orderNo);
        const engine::HttpResult& result = exchange.result();
        if (result.failed()) {
            engine::Log::Error("web err " + result.error);
            ShowFailure();
            continue;
        }
        AfterPaySuccess(orderNo, StatusAnswer::Read(result.text));
    }
}

engine::Routine PaymentCtrl::CheckUnsettledOrders() {
    PaymentLedger::Expire(Now());
    for (const PaymentLedger::Order& order : PaymentLedger::Unsettled()) {
        engine::HttpExchange exchange = co_await SendStatusQuery(order.orderNo);
        const engine::HttpResult& result = exchange.result();
        if (result.failed()) {
            engine::Log::Warning("PaymentCtrl: order " + order.orderNo + " could not be checked (" + result.error + ").");
            continue;
        }
        const StatusAnswer answer = StatusAnswer::Read(result.text);
        if (answer.kind == StatusAnswer::Kind::Paid) {
            PaymentLedger::Credit(order.orderNo);
            ShowBalance();
        } else if (answer.kind == StatusAnswer::Kind::Failed) {
            PaymentLedger::Drop(order.orderNo);
        }
    }
}
