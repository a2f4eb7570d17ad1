// HttpClient against the local payment centre over real HTTPS: answers, failures, trust and the frame's wait.
#include "engine/loop/World.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/TestHost.h"
#include "engine/net/HttpClient.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/time/Time.h"
#include "tests/engine/net/SignedRequests.h"
#include "tools/paycentre/harness/PayCentreProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace {

using engine::HttpClient;
using engine::HttpExchange;
using engine::HttpResult;

/// One centre for the whole program: starting one costs a process and a certificate check.
paycentre::PayCentreProcess& Centre() {
    // Built at the first call and kept until the program ends, so faults set by one test outlive
    // it; that is why SetUp sets them anew.
    static paycentre::PayCentreProcess centre;
    return centre;
}

// Base of the tests here. Its host runs the frames in which exchanges make progress, and its
// helpers turn a pending exchange into a finished result. A failed ASSERT in SetUp keeps the test
// body from running, so no test goes on without a running centre.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Centre().running()) << Centre().error();
        ASSERT_TRUE(Centre().SetFaults(""));
        // The centre's certificate is checked against this file. Tests that change the setting
        // leave it changed and rely on the next SetUp to put it back.
        engine::Settings::Set("http.caFile", Centre().caFile());
        // Frame counts below hold however loaded the machine is: a frame may wait long for a loopback answer.
        HttpClient::Current().SetHeadlessWaitMilliseconds(20000);
    }

    /// Runs frames until the exchange is done; the frame count it took, or -1.
    int FramesUntilDone(const HttpExchange& ex, int limit = 2000) {
        // Done is checked before stepping, so an exchange refused at once gives 0 and one finished
        // by the first frame gives 1.
        for (int i = 0; i < limit; ++i) {
            if (ex.IsDone()) return i;
            host.Step();
        }
        return -1;
    }

    // Steps the world until the exchange ends and hands back its result. The check is an EXPECT
    // because ASSERT needs a function returning void; after a failure the caller goes on with
    // whatever the result holds by then.
    HttpResult Run(HttpExchange ex) {
        EXPECT_GE(FramesUntilDone(ex), 0) << "the exchange never finished";
        return ex.result();
    }

    // Sends a signed create request without waiting for it. The serial and the nonce give each
    // call an order id of its own, so calls do not collide on the shared centre. A timeout of 0
    // leaves the limit to the http.timeoutSeconds setting.
    HttpExchange PostCreate(double timeout = 0) {
        static int serial = 0;
        engine::HttpRequest r;
        r.method = "POST";
        r.url = Centre().baseUrl() + "/api/v1/payments/paypal";
        r.headers = nettest::kJsonHeader;
        r.body = nettest::PaypalBody("5", "order-" + std::to_string(++serial) + "-" + nettest::Nonce());
        r.timeoutSeconds = timeout;
        return HttpClient::Current().Send(r);
    }

    engine::TestHost host;
};

TEST_F(HttpClientTest, CreatesAnOrderAndQueriesItWithEncodedValues) {
    Centre().SetFaults("create odd-order-no");
    const HttpResult created = Run(PostCreate());
    ASSERT_FALSE(created.failed()) << created.error;
    EXPECT_EQ(created.status, 200);
    const auto answer = nlohmann::json::parse(created.text);
    ASSERT_EQ(answer["status"], "1") << created.text;
    const std::string orderNo = answer["data"]["order_no"];
    // Guards the test itself: with a plain order number the query below would succeed even if
    // nothing were encoded.
    ASSERT_NE(orderNo.find_first_of(" +&=%"), std::string::npos) << "the fault gives numbers that need encoding";

    const HttpResult queried = Run(HttpClient::Current().Get(
        Centre().baseUrl() + "/api/v1/client/orders/query?" + nettest::StatusQuery(orderNo), nettest::kJsonHeader));
    ASSERT_FALSE(queried.failed()) << queried.error << " " << queried.text;
    const auto status = nlohmann::json::parse(queried.text);
    EXPECT_EQ(status["status"], "1") << queried.text;
    // The same number coming back shows that it survived the encoding in the query string and the
    // decoding at the centre.
    EXPECT_EQ(status["data"]["order_no"], orderNo);
    EXPECT_EQ(status["data"]["status"], 0);
    EXPECT_EQ(Centre().Order(orderNo)["queries"], 1);
}

// One row of the failure table. The status is compared only where networkError is false, so the 0
// in the network rows is never checked.
struct FailureCase {
    const char* name;
    const char* fault;
    bool networkError;
    long status;
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, EndsAsTheRightKindOfFailure) {
    const FailureCase& c = GetParam();
    ASSERT_TRUE(Centre().SetFaults(c.fault));
    // The limit of one second is what ends the hanging row; without it the run would last as long
    // as the general timeout setting allows.
    const HttpResult r = Run(PostCreate(/*timeout=*/1.0));
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.isNetworkError, c.networkError) << r.error;
    // Together with the line above this demands exactly one of the two flags, so a failure cannot
    // count as both kinds or as neither.
    EXPECT_EQ(r.isHttpError, !c.networkError) << r.error;
    if (!c.networkError) {
        EXPECT_EQ(r.status, c.status);
    }
    EXPECT_FALSE(r.error.empty());
}

// The lambda makes the row's name the test's suffix, so names must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, HttpFailureTest,
                         ::testing::Values(FailureCase{"server_error", "create http500", false, 500},
                                           FailureCase{"dropped", "create drop", true, 0},
                                           FailureCase{"hang_hits_the_timeout", "create hang", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, TheTimeoutSettingEndsAHangingExchange) {
    engine::Settings::Set("http.timeoutSeconds", 0.4);
    Centre().SetFaults("create hang x1");
    const HttpResult r = Run(PostCreate());
    // SetUp does not touch this setting. Left at 0.4 it would cut short later exchanges that bring
    // no timeout of their own.
    engine::Settings::Set("http.timeoutSeconds", 30);
    EXPECT_TRUE(r.isNetworkError);
    // The first letter is left out so that both "Timeout" and "timeout" match.
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, ASlowAnswerWithinTheTimeoutArrivesAndOneBeyondItFails) {
    // Two faults for two creates, in this order: the first delay has to fit into 10 seconds, the
    // second has to outlast 0.3.
    Centre().SetFaults("create slow 150 x1\ncreate slow 3000 x1");
    const HttpResult inTime = Run(PostCreate(/*timeout=*/10.0));
    EXPECT_FALSE(inTime.failed()) << inTime.error;
    EXPECT_EQ(nlohmann::json::parse(inTime.text).value("status", ""), "1");
    const HttpResult late = Run(PostCreate(/*timeout=*/0.3));
    EXPECT_TRUE(late.isNetworkError);
}

TEST_F(HttpClientTest, TheLogNeverShowsAQuery) {
    // The failure makes the client log a warning. It must name the path, but nothing of the signed
    // query string that followed it.
    Centre().SetFaults("query http500 x1");
    Run(HttpClient::Current().Get(Centre().baseUrl() + "/api/v1/client/orders/query?" + nettest::StatusQuery("PC1"),
                                  nettest::kJsonHeader));
    EXPECT_TRUE(engine::Log::Contains("/api/v1/client/orders/query", engine::LogLevel::Warning));
    EXPECT_FALSE(engine::Log::Contains("signature"));
    EXPECT_FALSE(engine::Log::Contains("nonce="));
}

TEST_F(HttpClientTest, AnHttpErrorKeepsItsBody) {
    const HttpResult r = Run(HttpClient::Current().Get(Centre().baseUrl() + "/admin/order?order_no=none"));
    EXPECT_TRUE(r.isHttpError);
    EXPECT_FALSE(r.isNetworkError);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.error, "HTTP 404");
    // The body stays readable after an error status, so a caller can still see the reason the
    // centre gave.
    EXPECT_NE(r.text.find("unknown order"), std::string::npos);
}

TEST_F(HttpClientTest, ACentreOutsideTheTrustedAuthoritiesIsRefused) {
    engine::Settings::Set("http.caFile", "");
    const HttpResult r = Run(HttpClient::Current().Get(Centre().baseUrl() + "/admin/stats"));
    EXPECT_TRUE(r.isNetworkError);
    // The refusal comes while the secure connection is being set up, before there is an HTTP
    // answer, hence no status and no text.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.text.empty());
}

TEST_F(HttpClientTest, AnUnreadableCaFileTrustsNothingMore) {
    // A file that cannot be read must not switch the check off: the exchange still fails, and the
    // log says why.
    engine::Settings::Set("http.caFile", "no/such/ca.pem");
    const HttpResult r = Run(HttpClient::Current().Get(Centre().baseUrl() + "/admin/stats"));
    EXPECT_TRUE(r.isNetworkError);
    EXPECT_TRUE(engine::Log::Contains("could not be read", engine::LogLevel::Error));
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreSent) {
    // No frame is run in this loop: the exchange has to be finished already when Get returns it.
    // The last address fails for want of a scheme.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "127.0.0.1/x"}) {
        const HttpExchange ex = HttpClient::Current().Get(url);
        EXPECT_TRUE(ex.IsDone()) << url;
        EXPECT_TRUE(ex.result().isNetworkError) << url;
    }
}

TEST_F(HttpClientTest, AClosedPortIsANetworkError) {
    // Nothing is expected to listen on port 1, so the connection itself fails.
    const HttpResult r = Run(HttpClient::Current().Get("https://127.0.0.1:1/x"));
    EXPECT_TRUE(r.isNetworkError);
}

TEST_F(HttpClientTest, AbortEndsTheExchangeAtTheNextPoll) {
    Centre().SetFaults("create hang x1");
    HttpClient::Current().SetHeadlessWaitMilliseconds(50); // the peer never answers: no reason to wait long
    HttpExchange ex = PostCreate();
    // One frame passes first, so Abort meets an exchange that has already been polled; the step
    // after it has to finish the exchange and take it out of inFlight.
    host.Step();
    ex.Abort();
    host.Step();
    ASSERT_TRUE(ex.IsDone());
    EXPECT_TRUE(ex.result().isNetworkError);
    EXPECT_EQ(ex.result().error, "aborted");
    EXPECT_EQ(HttpClient::Current().inFlight(), 0u);
}

// A headless frame waits on the sockets, so a loopback answer is in by the next frame: scripts stay repeatable.
TEST_F(HttpClientTest, AHeadlessFrameWaitsForALoopbackAnswer) {
    for (int i = 0; i < 3; ++i) {
        const HttpExchange ex = HttpClient::Current().Get(Centre().baseUrl() + "/admin/stats");
        const int frames = FramesUntilDone(ex);
        // FramesUntilDone gives -1 when it runs out of frames, which would pass the upper bound
        // below, so the lower bound is needed too.
        EXPECT_GE(frames, 0);
        EXPECT_LE(frames, 1) << "in by the frame after it was sent";
        EXPECT_EQ(ex.result().status, 200);
    }
}

// A component whose routine sleeps at co_await until the exchange is done, then notes the result
// and the frame it woke in. The optional stays empty until then, which tells a sleeping routine
// from one that got an empty answer.
struct Fetcher : engine::Behaviour {
    std::optional<HttpResult> result;
    int resumedFrame = -1;
    // The address is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle once the routine is suspended.
    engine::Routine Fetch(std::string url) {
        HttpExchange ex = co_await HttpClient::Current().Get(url);
        result = ex.result();
        resumedFrame = engine::Time::frameCount();
    }
};

TEST_F(HttpClientTest, ARoutineResumesWithTheAnswer) {
    auto* fetcher = engine::CreateGameObject("fetcher")->AddComponent<Fetcher>();
    host.Step();
    const int startFrame = engine::Time::frameCount();
    fetcher->StartRoutine(fetcher->Fetch(Centre().baseUrl() + "/admin/stats"));
    EXPECT_FALSE(fetcher->result.has_value());
    // Three frames leave some room, but resumedFrame below still pins the exact one: sent in frame
    // N, resumed in N + 1.
    host.Step(3);
    ASSERT_TRUE(fetcher->result.has_value());
    EXPECT_EQ(fetcher->result->status, 200);
    EXPECT_EQ(nlohmann::json::parse(fetcher->result->text).count("query"), 1u);
    EXPECT_EQ(fetcher->resumedFrame, startFrame + 1);
}

} // namespace
