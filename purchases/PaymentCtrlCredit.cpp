// PaymentCtrlCredit: the card form's buttons, the card create request and the web step.
#include "purchases/PaymentCtrlCredit.h"

#include "purchases/AmbrelCreditCard.h"
#include "purchases/PaymentCtrl.h"
#include "purchases/PaymentIds.h"
#include "purchases/PaymentLedger.h"

#include "core/PrefKeys.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"

#include <ctime>

namespace {

// Earlier listeners go first because SetBtnClick may run again for another pack. Without that,
// binding 5 dollars and then 10 would leave two pay listeners on one button, and a single press
// would start two purchases.
void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void PaymentCtrlCredit::Awake() { SetShown(creditCardPanel, false); }

// The pay listener holds its own copy of dollarCount, so a change of pack reaches the button only
// through another call of this method.
void PaymentCtrlCredit::SetBtnClick(int dollarCount) {
    Rebind(payButton_openCredit, [this] { SetShown(creditCardPanel, true); });
    Rebind(payButton_Credit, [this, dollarCount] { StartRequest_credit(dollarCount); });
    Rebind(finalCloseBtn_credit, [this] { CloseForm(); });
}

// Runs from the form's close button and from AfterPaySuccess once the current order is paid.
void PaymentCtrlCredit::CloseForm() {
    SetShown(creditCardPanel, false);
    // What was typed does not stay behind a closed form.
    if (AmbrelCreditCard::instance) AmbrelCreditCard::instance->Clear();
    // This copy of the last create request still holds the card details, so it has to be emptied
    // together with the form.
    m_lastRequest = nlohmann::ordered_json();
}

// Sets up the state that every attempt of one purchase shares. The budget and the id list start
// afresh here, while m_createsSent keeps counting across purchases. The amount must be stored
// before the routine starts, because SendCreate reads it from the member, on retries too.
void PaymentCtrlCredit::StartRequest_credit(int theMoneyAmount) {
    beforeRetryTime = PaymentCtrl::CREATE_BUDGET;
    m_appOrderIds.clear();
    if (PaymentCtrl* ctrl = PaymentCtrl::instance) SetShown(ctrl->waitingObj, true);
    moneyAmount = theMoneyAmount;
    StartRoutine(WebRequest_credit(OrderId_credit()));
}

// Built from UTC, so the device's time zone does not shift the date. For 5 March 2024, 07:08:09
// UTC, with draw 1234567 and local id 42, the result is 20240305-070809-1234567-42. Each call
// makes a new draw.
std::string PaymentCtrlCredit::OrderId_credit() const {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return PaymentIds::OrderIdCreditOf(utc, PaymentIds::OrderIdCreditDraw(),
                                       engine::PlayerPrefs::GetInt(PrefKeys::PLAYER_LOCAL_ID, 0));
}

std::string PaymentCtrlCredit::TimeNormal(int theNum) { return PaymentIds::TimeNormal(theNum); }

// PaymentCtrl::instance must be set, as it is dereferenced without a check; WebRequest_credit
// tests it just before calling.
engine::HttpExchange PaymentCtrlCredit::SendCreate(const std::string& orderId) {
    ++m_createsSent;
    m_appOrderIds.push_back(orderId);
    PaymentCtrl& ctrl = *PaymentCtrl::instance;
    const PaymentRequests::CardDetails card =
        AmbrelCreditCard::instance ? AmbrelCreditCard::instance->Details() : PaymentRequests::CardDetails{};
    nlohmann::ordered_json request = PaymentRequests::CardCreate(ctrl.BaseJsonData(), orderId, moneyAmount, card);
    // Copied before AddSignature changes the request, so lastRequest() shows the members without
    // the signature.
    m_lastRequest = request;
    ctrl.AddSignature(request);
    return engine::HttpClient::Current().Post(ctrl.GetThisUrl() + PaymentRequests::CREDIT_CARD_PATH,
                                              PaymentRequests::Body(request),
                                              {{"Content-Type", PaymentRequests::CONTENT_TYPE}});
}

// The id is taken by value because the routine outlives the call that started it; a reference to
// the temporary from OrderId_credit() would dangle after the first wait. A failed exchange ends
// the purchase at once and uses up no attempt, since just a NoPage answer leads to a retry.
engine::Routine PaymentCtrlCredit::WebRequest_credit(std::string theOrderId) {
    if (!PaymentCtrl::instance) co_return;
    engine::HttpExchange exchange = co_await SendCreate(theOrderId);
    const engine::HttpResult& result = exchange.result();
    if (result.failed()) {
        engine::Log::Error("web err " + result.error);
        ShowFailure();
        co_return;
    }
    PaySuccess(CreateAnswer::Read(result.text));
}

void PaymentCtrlCredit::ShowFailure() {
    PaymentCtrl* ctrl = PaymentCtrl::instance;
    if (!ctrl) return;
    SetShown(ctrl->waitingObj, false);
    SetShown(ctrl->depositFailObj, true);
}

void PaymentCtrlCredit::PaySuccess(const CreateAnswer& answer) {
    switch (answer.kind) {
    case CreateAnswer::Kind::WebView:
        // Must be set before OpenPayPanel, because the polling started there takes its own copy of
        // this number.
        payingOrderId = answer.orderNo;
        // Written down before the web step opens, with the coins of the chosen pack.
        if (PaymentCtrl::instance)
            PaymentLedger::AddUnsettled(payingOrderId, PaymentCtrl::instance->shouldAddCoinNum,
                                        PaymentIds::NearestEven(PaymentIds::SystemSeconds()));
        OpenPayPanel(answer.url);
        return;
    case CreateAnswer::Kind::NoPage:
        // The count is lowered before the test, so a budget of 5 means five requests in all: the
        // first NoPage answer leaves 4 and sends again, the fifth leaves 0 and falls through to
        // the failure panel. Each retry goes out under a new order id.
        if (--beforeRetryTime >= 1) {
            StartRoutine(WebRequest_credit(OrderId_credit()));
            return;
        }
        break;
    case CreateAnswer::Kind::Refused:
        break;
    case CreateAnswer::Kind::Malformed:
        engine::Log::Warning("PaymentCtrlCredit: the card create answer is not one the client can read; the purchase has failed.");
        break;
    }
    ShowFailure();
}

void PaymentCtrlCredit::OpenPayPanel(const std::string& theUrl) {
    PaymentCtrl* ctrl = PaymentCtrl::instance;
    if (!ctrl) return;
    StartDetectPay();
    SetShown(ctrl->waitingObj, false);
    SetShown(ctrl->paymentPanel, true);
    // Closing an earlier page also clears both page handlers, so this has to come before the new
    // page and its handlers are put in place.
    CloseWebView();
    ctrl->currentWebView = std::make_unique<PayPage>(ctrl->webViewTemplate, theUrl);
    // The close button's listeners stay as they are: PaymentCtrl's pointer check runs closeAction.
    ctrl->closeAction = [this] { ClosePage(); };
    ctrl->closeAction_fail = [this] { FailPage(); };
}

// With no page open this returns early and leaves the handlers alone, so calling it twice in a row
// does no harm.
void PaymentCtrlCredit::CloseWebView() {
    PaymentCtrl* ctrl = PaymentCtrl::instance;
    if (!ctrl || !ctrl->currentWebView) return;
    // Moved out first: no page end of this view may come back through closeAction once it is closed.
    std::unique_ptr<PayPage> page = std::move(ctrl->currentWebView);
    page->Close();
    ctrl->closeAction = nullptr;
    ctrl->closeAction_fail = nullptr;
}

// Polling stops first so that it does not run beside the follow-up queries. The panel must be
// hidden before the answer is handled, because AfterPaySuccess starts a countdown for a pending
// order only while the panel is not active.
void PaymentCtrlCredit::ClosePage() {
    PaymentCtrl* ctrl = PaymentCtrl::instance;
    StopPolling();
    if (ctrl) SetShown(ctrl->waitingObj, true);
    CloseWebView();
    if (ctrl) SetShown(ctrl->paymentPanel, false);
    // Allows one repeat: a query goes out now, and if the order is still pending, one more follows
    // after the countdown.
    retryTime = 1;
    AfterPayRequest();
}

// Unlike ClosePage, this sends no follow-up query and does not bring up the waiting indicator.
void PaymentCtrlCredit::FailPage() {
    StopPolling();
    CloseWebView();
    if (PaymentCtrl::instance) SetShown(PaymentCtrl::instance->paymentPanel, false);
}

void PaymentCtrlCredit::StopPolling() {
    if (detectPayCoroutine.IsRunning()) StopRoutine(detectPayCoroutine);
}
