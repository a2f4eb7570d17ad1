// The desktop web view (WebKitGTK helper) on the local centre's pay page, under a real display server.
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/TestHost.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebView.h"
#include "tests/engine/net/SignedRequests.h"
#include "tools/paycentre/harness/PayCentreProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the desktop web view against a payment centre started for the test, and compares what the
// page shows with the order state the centre reports. NewOrder creates an order over HTTP and
// returns its page address and number; the test then loads that address and uses Until to poll the
// view until a condition holds. The order state goes from "created" to "pending" once the page is
// shown and to "paid" after the payment, which tells how far the browser really got.
class WebKitWebViewTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a centre.
    void SetUp() override { ASSERT_TRUE(centre.running()) << centre.error(); }

    /// A new order's pay page address and number.
    std::pair<std::string, std::string> NewOrder() {
        // Has to be set before the request, and it stays in force for a web view created
        // afterwards.
        engine::Settings::Set("http.caFile", centre.caFile());
        engine::HttpExchange ex = engine::HttpClient::Current().Post(
            centre.baseUrl() + "/api/v1/payments/paypal", nettest::PaypalBody("20", "webkit-" + nettest::Nonce()),
            nettest::kJsonHeader);
        // The request completes while the host steps, so the loop drives it for at most 100
        // frames.
        for (int i = 0; i < 100 && !ex.IsDone(); ++i) host.Step();
        const auto j = nlohmann::json::parse(ex.result().text, nullptr, false);
        EXPECT_EQ(j.value("status", ""), "1") << ex.result().text;
        return {j["data"]["url"], j["data"]["order_no"]};
    }

    /// Lets the helper work (waiting on its pipe) until `done` holds or 60 s have passed.
    template <class P>
    bool Until(engine::WebView& view, P done) {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (!done()) {
            // The condition is asked once more on timeout or closing, so a result brought by the
            // last poll still counts.
            if (Clock::now() > deadline || view.closed()) return done();
            view.WaitAndPoll(200);
        }
        return true;
    }

    // Declared before the host, so it is built first and destroyed last: the centre is still there
    // while the host shuts down.
    paycentre::PayCentreProcess centre;
    engine::TestHost host;
};

TEST_F(WebKitWebViewTest, PaysOnThePageAndSeesTheReturnAddressAtOnce) {
    const auto [url, orderNo] = NewOrder();
    const auto owned = engine::WebView::CreateDesktop(TREZMO_WEBVIEW_EXE);
    engine::WebView& view = *owned;
    ASSERT_FALSE(view.closed()) << "the helper did not start";
    std::vector<std::string> started;
    bool returnSeenBeforeItLoaded = false;
    view.SetPageStarted([&](const std::string& u) {
        started.push_back(u);
        // When the return address is announced, the title must still be that of an earlier page;
        // "Payment complete" would mean the return page had already loaded.
        if (u.find("return") != std::string::npos) returnSeenBeforeItLoaded = view.title() != "Payment complete";
    });
    view.LoadUrl("file:///etc/hostname");
    EXPECT_FALSE(view.loading()) << "only web pages are opened";
    view.LoadUrl(url);
    view.Show();
    // Waits for the end of loading as well as for the button, so that the title and text checks
    // below read a finished page.
    const auto hasPay = [&] {
        const auto c = view.clickables();
        return !view.loading() && std::find(c.begin(), c.end(), "Pay") != c.end();
    };
    ASSERT_TRUE(Until(view, hasPay)) << "title \"" << view.title() << "\", closed " << view.closed();
    EXPECT_EQ(view.title(), "Trezmo coin top-up");
    EXPECT_NE(view.text().find("$20.00 USD"), std::string::npos) << view.text();
    ASSERT_FALSE(started.empty());
    // The file address was requested first, so finding the pay page at the front also shows that
    // the file was never announced.
    EXPECT_EQ(started.front(), url);
    EXPECT_EQ(centre.Order(orderNo)["state"], "pending");

    ASSERT_TRUE(view.Click("Pay"));
    const auto returned = [&] {
        return std::any_of(started.begin(), started.end(), [](const std::string& u) { return u.find("/pay/return?") != std::string::npos; });
    };
    ASSERT_TRUE(Until(view, returned));
    EXPECT_TRUE(returnSeenBeforeItLoaded);
    EXPECT_EQ(centre.Order(orderNo)["state"], "paid");
    view.Close();
    EXPECT_TRUE(view.closed());
}

TEST_F(WebKitWebViewTest, APageFromAnUntrustedCentreNeverLoads) {
    const auto [url, orderNo] = NewOrder();
    // Must follow NewOrder, which sets the same key to the centre's own file for its request.
    engine::Settings::Set("http.caFile", "");
    const auto owned = engine::WebView::CreateDesktop(TREZMO_WEBVIEW_EXE);
    engine::WebView& view = *owned;
    view.LoadUrl(url);
    view.Show();
    // Loading has to end on a refused page too, otherwise this wait runs into its time limit.
    ASSERT_TRUE(Until(view, [&] { return !view.loading(); }));
    EXPECT_TRUE(view.clickables().empty());
    EXPECT_EQ(centre.Order(orderNo)["state"], "created") << "the page was never served";
    EXPECT_TRUE(engine::Log::Contains("not trusted")) << "the helper said why";
}

} // namespace
