// PaymentCtrl: the coin top-up screen: four packs, the confirmation panel, the pay page and the order's follow-up.
#pragma once

#include "purchases/CreateAnswer.h"
#include "purchases/IAPCoinConfigures.h"
#include "purchases/PayPage.h"
#include "purchases/PaymentSettings.h"
#include "purchases/StatusAnswer.h"

#include "engine/net/HttpExchange.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The top-up screen. The player picks a pack, confirms it, pays on the centre's page in a web view, and the
/// order is polled until the centre reports it; a paid order adds the pack's coins to "prefs_current_coins".
/// Every order that got a pay page is written down (PaymentLedger) until it is settled, so an order paid
/// while the game was closed is credited the next time the screen opens, and no order is credited twice.
/// The card form (a later route) reuses `instance`, the panels, the pay page and the follow-up.
class PaymentCtrl : public engine::Behaviour {
public:
    /// The live top-up screen, or nullptr.
    static PaymentCtrl* instance;

    /// Price in dollars of the packs 1 to 4.
    static constexpr int PACK_DOLLARS[4] = {1, 5, 10, 20};
    /// Create attempts of one purchase.
    static constexpr int CREATE_BUDGET = 5;
    /// Seconds between the polls while the pay page is open.
    static constexpr float POLL_SECONDS = 2.0f;
    /// Seconds before the follow-up query after a pending answer once the page has closed.
    static constexpr float FOLLOW_UP_SECONDS = 1.5f;
    /// Name of the close button over the pay page; a pointer released over it ends the page.
    static constexpr const char* CLOSE_BUTTON_NAME = "btn_close";

    // Scene data (the scene builder binds them; the screen never assigns them).
    /// Makes the web view of each pay page.
    PayPage::ViewFactory webViewTemplate;
    engine::Ref<engine::GameObject> paymentPanel;   ///< shown while a pay page is open
    engine::Ref<engine::Button> closeBtn;           ///< over the pay page, named "btn_close"
    engine::Ref<engine::GameObject> waitingObj;     ///< the waiting indicator
    engine::Ref<engine::Button> payButton_1, payButton_2, payButton_3, payButton_4;  ///< $1, $5, $10, $20
    engine::Ref<engine::GameObject> payPanelObj;    ///< confirmation panel
    engine::Ref<engine::Text> depositTxt;           ///< price of the chosen pack
    engine::Ref<engine::Text> depositCoinTxt;       ///< coins of the chosen pack
    engine::Ref<engine::Text> finalCoinTxt;         ///< balance after the purchase
    engine::Ref<engine::Button> payButton_final;    ///< pay on the web page
    engine::Ref<engine::Button> finalCloseBtn;      ///< closes the confirmation panel
    engine::Ref<engine::GameObject> depositFailObj; ///< deposit-failure panel
    engine::Ref<engine::Button> depositFailCloseBtn;
    engine::Ref<engine::Button> contactUsBtn;       ///< opens the support mail
    engine::Ref<engine::Text> userCoinTxt;          ///< the coin balance
    std::shared_ptr<Kelvo::Trezmo::Purchasing::IAPCoinConfigures> m_CoinConfigures;
    /// Pack 1 to 4 whose confirmation panel opens before the first frame (the shop's buy buttons); 0: none.
    int startPack = 0;
    /// Told the price in dollars of every pack chosen (the card form binds its buttons for that pack here).
    std::function<void(int dollarCount)> packChosen;

    // Purchase state.
    int moneyAmount = 0;                    ///< price in dollars of the purchase under way, sent as "amount"
    int tokenAmount = 0;                    ///< coins of the purchase under way (written down with its order)
    int shouldAddCoinNum = 0;               ///< coins of the chosen pack (the card form reads it too)
    std::string payingOrderId;              ///< the centre's order number of the order being paid
    int beforeRetryTime = 0;                ///< create attempts left, 5 at the start of a purchase
    int retryTime = 0;                      ///< follow-up queries left once the page has closed
    std::unique_ptr<PayPage> currentWebView; ///< the open pay page, or none
    engine::RoutineHandle detectPayCoroutine; ///< the polling routine
    engine::RoutineHandle afterPayCoroutine;  ///< the latest status-query routine
    std::function<void()> closeAction;        ///< ends the open page and checks the order
    std::function<void()> closeAction_fail;   ///< ends the open page after a failed payment

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Unix time in seconds, nearest, halves to even.
    int32_t GetTimeStamp() const;
    /// A fresh nonce.
    std::string GetNonce() const;
    /// MD5 of the text in lower-case hex.
    static std::string GetMD5Hash(const std::string& content);
    /// The four common members, with a fresh timestamp and nonce.
    nlohmann::ordered_json BaseJsonData() const;
    /// Adds "signature" with the chosen app secret.
    void AddSignature(nlohmann::ordered_json& theJsonData) const;
    /// A fresh pay-page order id.
    std::string OrderId() const;
    /// The chosen base URL.
    const std::string& GetThisUrl() const { return thisUrl; }

    /// The pack handler of pack 1 to 4: the confirmation panel with its price, coins and balance after.
    void ChoosePack(int pack);
    /// Starts a purchase on the pay-page route.
    void StartRequest(int theMoneyAmount, int theTokenAmount);
    /// Sends one create request and hands its answer to PaySuccess.
    engine::Routine WebRequest(std::string theOrderId);
    /// Reacts to a create answer.
    void PaySuccess(const CreateAnswer& answer);
    /// Opens the pay page, starts polling and sets the page's close and fail handlers.
    void OpenPayPanel(const std::string& theUrl);
    /// Starts one status query for `payingOrderId`.
    void AfterPayRequest();
    /// Sends one status query and hands its answer to AfterPaySuccess.
    engine::Routine AfterPayWebRequest(std::string theOrderId);
    /// Reacts to a status answer for the order `orderNo`.
    void AfterPaySuccess(const std::string& orderNo, const StatusAnswer& answer);
    /// One delayed follow-up query once the page has closed.
    engine::Routine AfterPayCountdown();
    /// Starts the polling routine.
    void StartDetectPay();
    /// Polls the order every 2 seconds plus query time until stopped.
    engine::Routine DetectPay();
    /// The support mail: opens "mailto:" with the device and version in its subject and body.
    void ContactUs();
    /// The mail address ContactUs opens, escaped (spaces and line breaks percent-encoded).
    static std::string ContactMailUrl(const std::string& address, const std::string& device, const std::string& version);

    /// Starts the status exchange of an order (counted in queriesSent).
    engine::HttpExchange SendStatusQuery(const std::string& orderNo);
    /// Starts a pay-page create exchange (counted in createsSent).
    engine::HttpExchange SendCreate(const std::string& orderId);
    /// Queries, once each, the orders written down but not settled (a purchase cut short by the game ending).
    engine::Routine CheckUnsettledOrders();

    /// Shows the balance "prefs_current_coins" in userCoinTxt.
    void ShowBalance();
    /// Status queries sent since the screen opened.
    int queriesSent() const { return m_queriesSent; }
    /// Create requests sent since the screen opened.
    int createsSent() const { return m_createsSent; }
    /// The "app_order_id" of every create request of the purchase under way, in the order sent.
    const std::vector<std::string>& appOrderIds() const { return m_appOrderIds; }

private:
    void ShowFailure();
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void ClosePage();
    void FailPage();
    void StopPolling();
    void CloseWebView();

    PaymentSettings settings;
    std::string thisUrl;
    std::string appKey;
    std::string appSecret;
    int m_queriesSent = 0;
    int m_createsSent = 0;
    std::vector<std::string> m_appOrderIds;
};
