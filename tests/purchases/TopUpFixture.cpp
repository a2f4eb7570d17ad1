// TopUpFixture: starting the centre and the game, and the gestures of a purchase.
#include "tests/purchases/TopUpFixture.h"

#include "content/BuildList.h"
#include "core/Consts.h"

#include "engine/base/Settings.h"
#include "engine/host/Clickables.h"
#include "engine/host/StateProviders.h"
#include "engine/net/WebView.h"
#include "engine/object/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tilemap/TileAssets.h"

namespace topup_test {

void TopUpFixture::TearDown() {
    // The game goes first, so it never runs on against a centre that has already been stopped.
    host.reset();
    centre.reset();
}

void TopUpFixture::StartCentre(std::vector<std::string> faults) {
    paycentre::PayCentreProcessDef def;
    def.faults = std::move(faults);
    centre = std::make_unique<paycentre::PayCentreProcess>(def);
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(centre->running()) << centre->error();
}

void TopUpFixture::StartGame(const std::string& prefsPath) {
    // The earlier host has to be gone before the next is built, because the engine is reached
    // through static calls that both would share.
    host.reset();
    engine::TestHostDef def;
    def.prefsPath = prefsPath;
    host = std::make_unique<engine::TestHost>(def);
    engine::Resources::Clear();
    engine::TileAssets::SetDirectory(std::string(TREZMO_ASSET_DIR) + "/tiles");
    content::RegisterBuildList();
    // Without a centre the payment settings are left alone, which is how the screen tests run.
    if (centre) {
        engine::Settings::Set("payment.testUrl", centre->baseUrl());
        engine::Settings::Set("http.caFile", centre->caFile());
    }
}

void TopUpFixture::OpenTopUp() {
    ASSERT_TRUE(host->LoadScene("TopUp"));
    host->Step(3);
    ASSERT_NE(PaymentCtrl::instance, nullptr);
}

void TopUpFixture::Click(const std::string& name) {
    EXPECT_TRUE(engine::Clickables::Click(name)) << name;
    // One frame lets the screen react before the caller reads its state.
    host->Step(1);
}

bool TopUpFixture::StepUntil(const std::function<bool()>& condition, double seconds) {
    // Game time runs at 60 frames a second. The extra frame makes up for the fraction cut off by
    // the cast: 2.51 seconds is 150.6 frames and gives 151.
    const int frames = static_cast<int>(seconds * 60.0) + 1;
    for (int i = 0; i < frames; ++i) {
        // Tested before stepping, so a condition that already holds costs no frame; the check
        // after the loop covers the last step.
        if (condition()) return true;
        host->Step(1);
    }
    return condition();
}

bool TopUpFixture::BuyUntilPageOpen(int pack) {
    Click("TopUpPack" + std::to_string(pack));
    Click("TopUpPayButton");
    return StepUntil([this] { return Ctrl().currentWebView != nullptr; });
}

bool TopUpFixture::OnPage(const std::string& text) {
    // The headless page reads its document over HTTP first; a click waits until it is in.
    if (!StepUntil([] { return engine::WebView::Current() && !engine::WebView::Current()->loading(); })) return false;
    if (!engine::WebView::Current()->Click(text)) return false;
    // Waits for the game to let go of the page, not merely for the click to be taken.
    return StepUntil([this] { return Ctrl().currentWebView == nullptr; });
}

PaymentCtrl& TopUpFixture::Ctrl() const { return *PaymentCtrl::instance; }

nlohmann::ordered_json TopUpFixture::State() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    engine::StateProviders::Fill(state);
    // If nothing filled in "topUp", the caller gets an empty object rather than an exception.
    return state.value("topUp", nlohmann::ordered_json::object());
}

int TopUpFixture::Coins() {
    return engine::PlayerPrefs::GetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_COINS, 0);
}

int TopUpFixture::QueriesOf(const std::string& orderNo) const {
    const nlohmann::json order = centre->Order(orderNo);
    // -1 stands for an unknown order or a missing count, so it cannot be mistaken for an order
    // that was never queried.
    return order.is_object() ? order.value("queries", -1) : -1;
}

} // namespace topup_test
