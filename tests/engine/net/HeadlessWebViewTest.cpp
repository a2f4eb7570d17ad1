// The headless web view on the local centre's pay page: page starts, reading the page, clicking through to the end.
#include "engine/base/Settings.h"
#include "engine/host/ScenarioRunner.h"
#include "engine/host/TestHost.h"
#include "engine/net/detail/HeadlessWebView.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/SignedRequests.h"
#include "tools/paycentre/harness/PayCentreProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// A static local starts the centre on first use and keeps it until the program ends, so the tests
// share one process and its orders. That is why each test makes an order of its own.
paycentre::PayCentreProcess& Centre() {
    static paycentre::PayCentreProcess centre;
    return centre;
}

class HeadlessWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Centre().running()) << Centre().error();
        // The host is a fixture member and so exists before SetUp runs; the setting is made on top
        // of whatever the host has set up. It points the HTTP client at the certificate file of
        // the centre's https address.
        engine::Settings::Set("http.caFile", Centre().caFile());
    }

    /// A new order's pay page address and number.
    std::pair<std::string, std::string> NewOrder() {
        // The counter keeps order references apart within a run, and the nonce keeps them apart
        // between runs.
        static int n = 0;
        engine::HttpExchange ex = engine::HttpClient::Current().Post(
            Centre().baseUrl() + "/api/v1/payments/paypal",
            nettest::PaypalBody("10", "web-" + std::to_string(++n) + "-" + nettest::Nonce()), nettest::kJsonHeader);
        // The request only moves on while the host steps, so waiting means running frames. The
        // limit of 100 turns a reply that never comes into a failed check instead of a hang.
        for (int i = 0; i < 100 && !ex.IsDone(); ++i) host.Step();
        const auto j = nlohmann::json::parse(ex.result().text, nullptr, false);
        EXPECT_EQ(j.value("status", ""), "1") << ex.result().text;
        return {j["data"]["url"], j["data"]["order_no"]};
    }

    // The ASSERT here leaves only this helper, not the test that called it, so a test goes on
    // after a load that never ended.
    void StepUntilLoaded(engine::WebView& v) {
        for (int i = 0; i < 100 && v.loading(); ++i) host.Step();
        ASSERT_FALSE(v.loading());
    }

    engine::TestHost host;
};

TEST_F(HeadlessWebViewTest, PaysThroughThePageAndReportsEveryPageStart) {
    const auto [url, orderNo] = NewOrder();
    engine::HeadlessWebView view;
    std::vector<std::string> started;
    // The callback keeps the addresses in order, which lets the test check each step of the
    // payment by its index.
    view.SetPageStarted([&](const std::string& u) { started.push_back(u); });
    view.LoadUrl(url);
    view.Show();
    EXPECT_EQ(engine::WebView::Current(), &view);
    EXPECT_TRUE(started.empty()) << "reported in the routine phase, not inside LoadUrl";
    EXPECT_TRUE(view.loading());
    host.Step();
    // One frame is enough for the report but not for the page, so the list must hold exactly the
    // first address.
    ASSERT_EQ(started, std::vector<std::string>{url}) << "the start is reported before the page loads";
    StepUntilLoaded(view);
    EXPECT_EQ(view.title(), "Trezmo coin top-up");
    EXPECT_NE(view.text().find("$10.00 USD"), std::string::npos) << view.text();
    EXPECT_EQ(view.clickables(), (std::vector<std::string>{"Pay", "Cancel"}));
    // Opening the page changes nothing at the centre; the order is paid only once Pay has been
    // clicked.
    EXPECT_EQ(Centre().Order(orderNo)["state"], "pending");

    EXPECT_FALSE(view.Click("Refund"));
    ASSERT_TRUE(view.Click("Pay"));
    StepUntilLoaded(view);
    // Three page starts: the pay page itself, the confirm address that Pay leads to, and the
    // return page it redirects to.
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[1], Centre().baseUrl() + "/pay/confirm");
    EXPECT_NE(started[2].find("/pay/return?order_no="), std::string::npos) << "the redirect is a page start of its own";
    EXPECT_EQ(view.title(), "Payment complete");
    EXPECT_EQ(Centre().Order(orderNo)["state"], "paid");
    view.Close();
    EXPECT_EQ(engine::WebView::Current(), nullptr);
}

TEST_F(HeadlessWebViewTest, ACallbackMayDestroyTheViewAtTheReturnAddress) {
    const auto [url, orderNo] = NewOrder();
    auto view = std::make_unique<engine::HeadlessWebView>();
    std::vector<std::string> started;
    view->SetPageStarted([&](const std::string& u) {
        started.push_back(u);
        // This destroys the view while the view is still calling the callback, and the callback
        // along with it. The address is stored before that, and nothing captured is used after the
        // reset.
        if (u.find("cancel") != std::string::npos) view.reset(); // as the top-up screen does on its close handler
    });
    view->LoadUrl(url);
    view->Show();
    StepUntilLoaded(*view);
    ASSERT_TRUE(view->Click("Cancel"));
    // Stops as soon as the callback has destroyed the view, and after 30 frames at the latest.
    for (int i = 0; i < 30 && view; ++i) host.Step();
    EXPECT_FALSE(view);
    EXPECT_EQ(engine::WebView::Current(), nullptr);
    ASSERT_FALSE(started.empty());
    EXPECT_NE(started.back().find("/pay/cancel?"), std::string::npos);
    EXPECT_EQ(Centre().Order(orderNo)["state"], "failed");
    // A few more frames with the view gone, so that work it left behind in the host would get its
    // turn and show up here.
    host.Step(3);
}

TEST_F(HeadlessWebViewTest, AnUnreachablePageEndsLoadingWithANotice) {
    // One address that refuses the connection and one that is not a web address. Both must end the
    // loading with the same notice page and nothing to click.
    for (const char* url : {"https://127.0.0.1:1/pay", "file:///etc/hostname"}) {
        engine::HeadlessWebView view;
        view.LoadUrl(url);
        view.Show();
        StepUntilLoaded(view);
        EXPECT_EQ(view.title(), "Page not loaded") << url;
        EXPECT_TRUE(view.text().find("localhost") == std::string::npos) << url;
        EXPECT_TRUE(view.clickables().empty()) << url;
    }
}

TEST_F(HeadlessWebViewTest, ScenarioCommandsClickAndDumpTheOpenView) {
    const auto [url, orderNo] = NewOrder();
    engine::HeadlessWebView view;
    view.LoadUrl(url);
    view.Show();
    std::ostringstream out, err;
    engine::ScenarioRunner runner(host, out, err);
    // Each expect reads the dump before it, so a new dump is needed after the click. The one
    // paypal request counted at the end was sent by NewOrder before the script began; the script's
    // own click adds the confirm request.
    const int code = runner.RunText("frames 2\ndump web\nexpect title == \"Trezmo coin top-up\"\nexpect open == true\n"
                                    "web click Pay\nframes 5\ndump web\nexpect title == \"Payment complete\"\n"
                                    "dump http\nexpect sent.paypal == 1\nexpect sent.confirm == 1\n");
    EXPECT_EQ(code, engine::ScenarioRunner::kPassed) << err.str() << out.str();
    EXPECT_NE(out.str().find("\"clickables\":[\"Pay\",\"Cancel\"]"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("signature"), std::string::npos) << "no query reaches a dump";

    std::ostringstream out2, err2;
    engine::ScenarioRunner second(host, out2, err2);
    // The page now shown is the completed payment, which has no Pay any more. A well-formed
    // command that can't be carried out gives kFailed, while the malformed lines at the end give
    // kBadLine.
    EXPECT_EQ(second.RunText("web click Pay\n"), engine::ScenarioRunner::kFailed);
    EXPECT_NE(err2.str().find("nothing with that text"), std::string::npos) << err2.str();
    view.Close();
    EXPECT_EQ(second.RunText("web click Pay\n"), engine::ScenarioRunner::kFailed);
    // err2 still holds the message from the first run, so the check looks for the new text within
    // it.
    EXPECT_NE(err2.str().find("no web view is open"), std::string::npos) << err2.str();
    EXPECT_EQ(second.RunText("web open x\n"), engine::ScenarioRunner::kBadLine);
    EXPECT_EQ(second.RunText("web click\n"), engine::ScenarioRunner::kBadLine);
}

} // namespace
