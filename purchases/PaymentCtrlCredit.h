// PaymentCtrlCredit: the card route of the top-up: the card form's buttons, the card order and its follow-up.
#pragma once

#include "purchases/CreateAnswer.h"
#include "purchases/PaymentRequests.h"
#include "purchases/StatusAnswer.h"

#include "engine/net/HttpExchange.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

/// Sits beside PaymentCtrl on the top-up's controller and shows everything through `PaymentCtrl::instance`:
/// its waiting indicator, failure panel, web view and page handlers. It keeps a purchase state of its own
/// (amount, order number, retry counters, routines). A card order that gets a web step is written down in the
/// same order list as the pay-page route's, so it is credited once and checked again when the top-up opens.
/// The card details go into the create request's body and nowhere else: never into a log line, a preference
/// or a dump, and the form is emptied once the order is paid or the form is closed.
class PaymentCtrlCredit : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Button> payButton_openCredit;  ///< on the confirmation panel: opens the card form
    engine::Ref<engine::Button> payButton_Credit;      ///< on the card form: pay
    engine::Ref<engine::GameObject> creditCardPanel;   ///< the card form
    engine::Ref<engine::Button> finalCloseBtn_credit;  ///< closes the card form

    // Purchase state.
    int moneyAmount = 0;          ///< price in dollars of the purchase under way
    std::string payingOrderId;    ///< the centre's order number of the card order
    int beforeRetryTime = 0;      ///< create attempts left, 5 at the start of each card purchase
    int retryTime = 0;            ///< follow-up queries left once the web step has closed
    engine::RoutineHandle detectPayCoroutine;  ///< the polling routine
    engine::RoutineHandle afterPayCoroutine;   ///< the latest status query

    void Awake() override;

    /// Binds the card form's three buttons for the pack of `dollarCount` dollars (replacing earlier listeners).
    void SetBtnClick(int dollarCount);
    /// Starts the card purchase.
    void StartRequest_credit(int theMoneyAmount);
    /// A fresh card order id, yyyyMMdd-HHmmss-rrrrrrr-id.
    std::string OrderId_credit() const;
    /// Two-digit form of a date or time part.
    static std::string TimeNormal(int theNum);
    /// Sends one card create request and hands its answer to PaySuccess.
    engine::Routine WebRequest_credit(std::string theOrderId);
    /// Reacts to a card create answer.
    void PaySuccess(const CreateAnswer& answer);
    /// Opens the web step in PaymentCtrl's web view and starts polling.
    void OpenPayPanel(const std::string& theUrl);
    /// Starts one status query for `payingOrderId`.
    void AfterPayRequest();
    /// Sends one status query (built and signed as PaymentCtrl's) and hands its answer to AfterPaySuccess.
    engine::Routine AfterPayWebRequest(std::string theOrderId);
    /// Reacts to a status answer for the card order `orderNo`.
    void AfterPaySuccess(const std::string& orderNo, const StatusAnswer& answer);
    /// One delayed follow-up query once the web step has closed.
    engine::Routine AfterPayCountdown();
    /// Starts the polling routine.
    void StartDetectPay();
    /// Polls the order every 2 seconds plus query time until stopped.
    engine::Routine DetectPay();

    /// Card create requests sent since the screen opened.
    int createsSent() const { return m_createsSent; }
    /// The "app_order_id" of every card create request of the purchase under way, in the order sent.
    const std::vector<std::string>& appOrderIds() const { return m_appOrderIds; }
    /// The unsigned members of the last card create request, for tests (the card details included).
    const nlohmann::ordered_json& lastRequest() const { return m_lastRequest; }

private:
    engine::HttpExchange SendCreate(const std::string& orderId);
    void ClosePage();
    void FailPage();
    void StopPolling();
    void CloseWebView();
    void ShowFailure();
    void CloseForm();

    int m_createsSent = 0;
    std::vector<std::string> m_appOrderIds;
    nlohmann::ordered_json m_lastRequest;
};
