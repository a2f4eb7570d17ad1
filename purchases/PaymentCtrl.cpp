// PaymentCtrl: set-up, the packs and panels, the pay page's close button and the support mail.
#include "purchases/PaymentCtrl.h"

#include "purchases/PaymentIds.h"
#include "purchases/PaymentLedger.h"
#include "purchases/PaymentRequests.h"
#include "purchases/PaymentSignature.h"

#include "core/Consts.h"
#include "core/PrefKeys.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <cctype>
#include <string_view>

// Wires the top-up screen's buttons, fills the confirmation panel for a chosen pack, notices the
// end of the pay page and builds the support mail. Awake sets the instance and the player's local
// id; Start then loads the address, key and secret, so the helpers that build and sign requests
// need Start to have run. ChoosePack stores the pack's coins in shouldAddCoinNum and binds the
// final pay button to StartRequest. While a page is open, Update watches for its end, by address
// or by close button, and runs closeAction.
PaymentCtrl* PaymentCtrl::instance = nullptr;

namespace {

int32_t Balance() {
    return engine::PlayerPrefs::GetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_COINS,
                                       Kelvo::Trezmo::Consts::DEFAULT_CURRENT_COINS);
}

void Rebind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first because ChoosePack rebinds the final button each time: choosing pack
    // 2 and then pack 3 would otherwise start two purchases with one press.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

// Hides the object as well as centring it, even when it has no RectTransform.
void Centre(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    object->SetActive(false);
}

} // namespace

void PaymentCtrl::Awake() {
    instance = this;
    Centre(payPanelObj);
    Centre(depositFailObj);
    Rebind(contactUsBtn, [this] { ContactUs(); });
    // Written only when missing, so the id stays the same from one run to the next; BaseJsonData
    // passes it on for the requests.
    if (!engine::PlayerPrefs::HasKey(PrefKeys::PLAYER_LOCAL_ID))
        engine::PlayerPrefs::SetInt(PrefKeys::PLAYER_LOCAL_ID, GetTimeStamp());
}

void PaymentCtrl::Start() {
    settings = PaymentSettings::Load();
    thisUrl = settings.chosenUrl();
    appKey = settings.chosenKey();
    appSecret = settings.chosenSecret();
    const engine::Ref<engine::Button> packs[4] = {payButton_1, payButton_2, payButton_3, payButton_4};
    // k is captured by value, since the loop variable is gone by the time a button is pressed.
    for (int k = 1; k <= 4; ++k) Rebind(packs[k - 1], [this, k] { ChoosePack(k); });
    Rebind(finalCloseBtn, [this] { SetShown(payPanelObj, false); });
    Rebind(depositFailCloseBtn, [this] { SetShown(depositFailObj, false); });
    ShowBalance();
    if (startPack >= 1 && startPack <= 4) ChoosePack(startPack);
    StartRoutine(CheckUnsettledOrders());
}

void PaymentCtrl::Update() {
    // TakeEnded clears the flag, so one page end runs closeAction once.
    if (currentWebView && currentWebView->TakeEnded() && closeAction) closeAction();
    if (!engine::Input::GetMouseButtonUp(0)) return;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    const auto hits = events->RaycastAll(engine::Input::mousePosition());
    if (hits.empty() || !hits.front().gameObject) return;
    // Only the first hit counts, so another object hit before the button keeps the release from
    // closing the page.
    if (hits.front().gameObject->name == CLOSE_BUTTON_NAME && closeAction) closeAction();
}

void PaymentCtrl::OnDestroy() {
    // A newer screen may already have set instance in its Awake; the old one must not clear it.
    if (instance == this) instance = nullptr;
    CloseWebView();
}

int32_t PaymentCtrl::GetTimeStamp() const { return PaymentIds::TimeStampOf(PaymentIds::SystemSeconds()); }

std::string PaymentCtrl::GetNonce() const { return PaymentIds::Nonce(); }

std::string PaymentCtrl::GetMD5Hash(const std::string& content) { return PaymentSignature::GetMD5Hash(content); }

nlohmann::ordered_json PaymentCtrl::BaseJsonData() const {
    return PaymentRequests::BaseJsonData(GetTimeStamp(), GetNonce(), appKey,
                                         engine::PlayerPrefs::GetInt(PrefKeys::PLAYER_LOCAL_ID, 0));
}

void PaymentCtrl::AddSignature(nlohmann::ordered_json& theJsonData) const {
    PaymentSignature::AddSignature(theJsonData, appSecret);
}

std::string PaymentCtrl::OrderId() const {
    return PaymentIds::OrderIdOf(PaymentIds::SystemSeconds() * 1000.0, PaymentIds::OrderIdDraw());
}

void PaymentCtrl::ChoosePack(int pack) {
    if (pack < 1 || pack > 4) return;
    // The conditional yields a copy of the list, kept alive by the reference. Without a configured
    // list it is empty, which ends in the error below.
    const auto& packs = m_CoinConfigures ? m_CoinConfigures->datas() : std::vector<Kelvo::Trezmo::Purchasing::IAPCoinData>{};
    if (static_cast<int>(packs.size()) < pack) {
        // A short pack list cannot sell this pack; selling it for no coins would take the player's money.
        engine::Log::Errorf("PaymentCtrl: the pack list has no pack {}; it cannot be bought.", pack);
        return;
    }
    const int dollars = PACK_DOLLARS[pack - 1];
    SetShown(payPanelObj, true);
    if (depositTxt) depositTxt->SetText("$" + std::to_string(dollars));
    shouldAddCoinNum = packs[static_cast<size_t>(pack - 1)].coinAmount;
    if (depositCoinTxt) depositCoinTxt->SetText(std::to_string(shouldAddCoinNum));
    // dollars is fixed at binding, while shouldAddCoinNum is read at the press. They belong
    // together because each ChoosePack that gets this far renews both.
    Rebind(payButton_final, [this, dollars] { StartRequest(dollars, shouldAddCoinNum); });
    if (finalCoinTxt) finalCoinTxt->SetText(std::to_string(PaymentLedger::SaturatedAdd(Balance(), shouldAddCoinNum)));
    // Called last, so the listener finds shouldAddCoinNum and the panel already set for this pack.
    if (packChosen) packChosen(dollars);
}

void PaymentCtrl::ShowBalance() {
    if (userCoinTxt) userCoinTxt->SetText(std::to_string(Balance()));
}

void PaymentCtrl::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PaymentCtrl::ShowFailure() {
    SetShown(waitingObj, false);
    SetShown(depositFailObj, true);
}

void PaymentCtrl::ContactUs() {
    engine::Application::OpenURL(ContactMailUrl(engine::Settings::GetString("support.puzzleEmail"),
                                                engine::Application::deviceName(), engine::Application::version()));
}

std::string PaymentCtrl::ContactMailUrl(const std::string& address, const std::string& device, const std::string& version) {
    const std::string body = "\r\nDevice:" + device + "\r\nSystem:" + version + "\r\n";
    const std::string subject = "Hello Dovrik" + version;
    const std::string raw = "mailto:" + address + "?subject=" + subject + "&body=" + body;
    // A URI's escaped form: characters a URI may hold stay, everything else (blanks, line breaks, bytes
    // beyond ASCII) is written as %XX.
    static constexpr const char* kKept = "-._~:/?#[]@!$&'()*+,;=%";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, because std::isalnum is undefined for negative char values and the shift below
    // must give 0 to 15. A blank (0x20) becomes %20, "\r\n" becomes %0D%0A, and the two bytes C3
    // A9 become %C3%A9.
    for (unsigned char c : raw) {
        if (std::isalnum(c) || std::string_view(kKept).find(static_cast<char>(c)) != std::string_view::npos) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0f];
        }
    }
    return escaped;
}
