// The payment centre as a process over HTTPS: the pay flow, the checks it refuses requests by, faults and counts.
#include "tools/paycentre/Signature.h"
#include "tools/paycentre/harness/PayCentreProcess.h"

#include <httplib.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kKey = "TestKey0123456ab";
constexpr const char* kSecret = "TestSecret0123456789abcdefABCDEF";
constexpr const char* kJson = "application/json;charset=utf-8";

/// The centre's settings with the test key and secret, written once and removed when the program ends.
std::string SettingsFile() {
    struct File {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("paycentre-test-settings-" + std::to_string(getpid()) + ".json");
        // The stream is a temporary that closes at the end of this statement, so the settings are
        // fully on disk before any process is given the path.
        File() { std::ofstream(path) << Json{{"payment", {{"testAppKey", kKey}, {"testAppSecret", kSecret}}}}.dump(); }
        ~File() {
            // The overload with an error code does not throw when removal fails; an exception
            // leaving a destructor would end the program.
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    };
    static const File file;
    return file.path.string();
}

// Percent-encodes every byte outside the unreserved set, so "+" (0x2B) becomes "%2B" and a space
// "%20". The loop variable is unsigned because a negative char would be an invalid argument to
// isalnum and would make the shift index the digit table below zero.
std::string Encode(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') out += static_cast<char>(c);
        else out += "%" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
    }
    return out;
}

// These four members open every request, at indices 0 to 3, and callers append theirs behind them.
// The nonce joins the process id and a counter, so neither a later call nor another test process
// running at the same time repeats it, which matters because the centre refuses a nonce it has
// seen.
Members Common() {
    static int n = 0;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return {{"timestamp", std::to_string(now.count())}, {"nonce", "n" + std::to_string(getpid()) + "x" + std::to_string(++n)},
            {"app_key", kKey}, {"app_user_id", "1700000000"}};
}

// The signature covers the members as they stand at this call and goes last. A member changed
// before the call is still signed correctly; one changed after it no longer matches.
Members Signed(Members m) {
    m.emplace_back("signature", paycentre::Signature::Of(m, kSecret));
    return m;
}

std::string Body(const Members& m) {
    // The ordered JSON type keeps members in the order they are inserted. A sorting one would undo
    // the order that the centre checks and that the reordering cases disturb.
    Json j = Json::object();
    for (const auto& [k, v] : m) j[k] = v;
    return j.dump();
}

// Behind the four common members come app_order_id at index 4, amount at 5 and callback_url at 6.
// Tests alter members by these indices, so a member added in front of them shifts those tests.
// Each call makes a fresh order id, since a used one is refused.
Members PaypalMembers(const std::string& amount = "5") {
    static int n = 0;
    Members m = Common();
    m.insert(m.end(), {{"app_order_id", std::to_string(getpid()) + "-" + std::to_string(++n)}, {"amount", amount},
                       {"callback_url", "http://"}});
    return m;
}

Members CardMembers() {
    static int n = 0;
    Members m = Common();
    // Here index 6 is card_number and index 7 is country, the pair that the card test swaps.
    m.insert(m.end(), {{"app_order_id", "20270101-101010-1234567-" + std::to_string(++n)}, {"amount", "10"},
                       {"card_number", "4000 0000 0000 4242"}, {"country", "US"}, {"cvc", "123"}, {"year", "2030"},
                       {"month", "12"}, {"first_name", "Ada"}, {"last_name", ""}, {"email", ""},
                       {"callback_url", "http://127.0.0.1"}});
    return m;
}

paycentre::PayCentreProcessDef Def(const std::string& dataDir = "") {
    paycentre::PayCentreProcessDef def;
    def.settingsFiles = {SettingsFile()};
    def.dataDir = dataDir;
    return def;
}

class PayCentreTest : public ::testing::Test {
protected:
    // One centre process starts at the first use and serves all tests of this program. Its orders
    // pile up from test to test, so tests compare the number of orders before and after instead of
    // expecting a fixed total.
    static paycentre::PayCentreProcess& Centre() {
        static paycentre::PayCentreProcess centre(Def());
        return centre;
    }

    void SetUp() override {
        ASSERT_TRUE(Centre().running()) << Centre().error();
        // Faults outlive the test that set them, because the process is shared: a rule without a
        // count, such as "query paid-after 2", would otherwise still shape the answers of the next
        // test.
        ASSERT_TRUE(Centre().SetFaults(""));
    }

    std::unique_ptr<httplib::SSLClient> Client() {
        auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", Centre().port());
        // The server certificate is checked against the centre's own CA file, so a certificate
        // that does not fit shows up as a result without a response, which the tests catch with
        // ASSERT_TRUE.
        c->set_ca_cert_path(Centre().caFile().c_str());
        c->enable_server_certificate_verification(true);
        c->set_read_timeout(30, 0); // a loaded machine may be slow; the centre itself never is on purpose here
        return c;
    }

    httplib::Result Post(const std::string& path, const std::string& body, const char* type = kJson) {
        return Client()->Post(path.c_str(), body, type);
    }

    httplib::Result Query(const std::string& orderNo) {
        Members m = Common();
        m.emplace_back("order_no", orderNo);
        std::string q;
        // The signature is made over the plain values, and encoding happens only while the query
        // string is joined.
        for (const auto& [k, v] : Signed(m)) q += (q.empty() ? "" : "&") + k + "=" + Encode(v);
        return Client()->Get(("/api/v1/client/orders/query?" + q).c_str(), {{"Content-Type", kJson}});
    }

    // With exceptions turned off, a body that is not JSON gives a discarded value, and a request
    // without an answer gives a null one.
    static Json Parse(const httplib::Result& r) { return r ? Json::parse(r->body, nullptr, false) : Json(); }

    /// A new pay-page order; its number.
    std::string NewOrder() {
        const auto r = Post("/api/v1/payments/paypal", Body(Signed(PaypalMembers())));
        const Json j = Parse(r);
        EXPECT_EQ(j["status"], "1") << (r ? r->body : "no answer");
        return j["data"]["order_no"].get<std::string>();
    }
};

TEST_F(PayCentreTest, APaidOrderEndsOnTheReturnAddress) {
    const auto created = Post("/api/v1/payments/paypal", Body(Signed(PaypalMembers("5"))));
    ASSERT_TRUE(created);
    const Json j = Parse(created);
    ASSERT_EQ(j["data"]["step"], "webview") << created->body;
    const std::string orderNo = j["data"]["order_no"];
    // The state has to be read before the page is fetched, because opening the page alone moves
    // the order from "created" to "pending".
    EXPECT_EQ(Centre().Order(orderNo)["state"], "created");

    const std::string url = j["data"]["url"];
    ASSERT_EQ(url.rfind(Centre().baseUrl() + "/pay?order_no=", 0), 0u) << url;
    // The client already holds host and port, so the base address is cut off and only the path
    // with its query remains.
    const auto page = Client()->Get(url.substr(Centre().baseUrl().size()).c_str());
    ASSERT_TRUE(page);
    for (const char* text : {"$5", "Pay</button>", "Cancel</button>"}) EXPECT_NE(page->body.find(text), std::string::npos) << text;
    EXPECT_EQ(Centre().Order(orderNo)["state"], "pending");

    const auto paid = Post("/pay/confirm", "order_no=" + Encode(orderNo), "application/x-www-form-urlencoded");
    ASSERT_TRUE(paid);
    // The client does not follow redirects unless told to, so the 303 and its Location can be
    // examined here.
    EXPECT_EQ(paid->status, 303);
    EXPECT_NE(paid->get_header_value("Location").find("/pay/return?order_no="), std::string::npos);
    EXPECT_EQ(Centre().Order(orderNo)["state"], "paid");

    const Json status = Parse(Query(orderNo));
    EXPECT_EQ(status["status"], "1");
    // In the query answer 3 stands for a paid order, 2 for a failed one and 0 for one whose page
    // was never opened.
    EXPECT_EQ(status["data"]["status"], 3);
    // Only the signed query counts: the Order() lookups above leave the number at 1.
    EXPECT_EQ(Centre().Order(orderNo)["queries"], 1);
}

TEST_F(PayCentreTest, CancellingOnThePageFailsTheOrderAndPayingAfterChangesNothing) {
    const std::string orderNo = NewOrder();
    const auto cancelled = Post("/pay/abandon", "order_no=" + Encode(orderNo), "application/x-www-form-urlencoded");
    ASSERT_TRUE(cancelled);
    EXPECT_NE(cancelled->get_header_value("Location").find("/pay/cancel?"), std::string::npos);
    // Failed is a final state: this late confirmation must not turn the order into a paid one.
    Post("/pay/confirm", "order_no=" + Encode(orderNo), "application/x-www-form-urlencoded");
    EXPECT_EQ(Centre().Order(orderNo)["state"], "failed");
    EXPECT_EQ(Parse(Query(orderNo))["data"]["status"], 2);
}

struct RefusalCase {
    const char* name;
    // A function instead of a string, so that each body gets its timestamp, nonce and signature
    // just before it is sent.
    std::function<std::string()> body;
    const char* contentType;
    const char* reason;
};

TEST_F(PayCentreTest, RefusesRequestsThatFailAnyCheck) {
    // This body is accepted once here, which uses up its nonce. Sent again unchanged it also
    // repeats its app_order_id, yet the expected reason is the nonce, so the nonce has to be
    // checked before the order id.
    const std::string replayed = Body(Signed(PaypalMembers()));
    ASSERT_EQ(Parse(Post("/api/v1/payments/paypal", replayed))["status"], "1");
    Members reused = PaypalMembers();
    // Index 4 is app_order_id. The case that reuses it has a new nonce and a valid signature,
    // leaving only the repeated id to refuse.
    const std::string usedId = reused[4].second;
    Post("/api/v1/payments/paypal", Body(Signed(reused)));
    // Each case breaks one rule and keeps the others, so that the reason in the message can be
    // tied to it. The reordered and extra members are put in before signing, which rules out the
    // signature as the cause, while bad_signature changes the amount from 5 to 20 after signing.
    const RefusalCase cases[] = {
        {"content_type", [] { return Body(Signed(PaypalMembers())); }, "application/json", "charset"},
        {"reordered", [] { Members m = PaypalMembers(); std::swap(m[4], m[5]); return Body(Signed(m)); }, kJson, "member 5"},
        {"extra_member", [] { Members m = PaypalMembers(); m.emplace_back("x", "1"); return Body(Signed(m)); }, kJson, "member"},
        {"number_value", [] { std::string b = Body(Signed(PaypalMembers())); const size_t at = b.find("\"amount\":\"5\"");
                              // The 12 characters replaced are "amount" with its quotes (8), the
                              // colon (1) and "5" with its quotes (3).
                              return b.replace(at, 12, "\"amount\":5"); }, kJson, "not a string"},
        {"bad_signature", [] { Members m = Signed(PaypalMembers()); m[5].second = "20"; return Body(m); }, kJson, "signature"},
        {"nonce_replayed", [&] { return replayed; }, kJson, "nonce seen before"},
        {"order_id_reused", [&] { Members m = PaypalMembers(); m[4].second = usedId; return Body(Signed(m)); }, kJson, "app_order_id"},
        {"bad_amount", [] { return Body(Signed(PaypalMembers("5.5"))); }, kJson, "amount"},
        {"not_json", [] { return std::string("amount=5"); }, kJson, "not JSON"},
    };
    // Taken after the two accepted orders above, so any growth comes from a refused request.
    const size_t before = Centre().Orders().size();
    for (const RefusalCase& c : cases) {
        const auto r = Post("/api/v1/payments/paypal", c.body(), c.contentType);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->status, 400) << c.name << ": " << r->body;
        const Json j = Parse(r);
        EXPECT_EQ(j["status"], "0") << c.name;
        EXPECT_NE(j["msg"].get<std::string>().find(c.reason), std::string::npos) << c.name << ": " << j["msg"];
    }
    EXPECT_EQ(Centre().Orders().size(), before) << "no refused request makes an order";
}

TEST_F(PayCentreTest, AQueryWithoutTheJsonHeaderIsRefusedButCounted) {
    const std::string orderNo = NewOrder();
    Members m = Common();
    m.emplace_back("order_no", orderNo);
    // Built by hand because Query() sends the Content-Type header, and this test needs a request
    // that is correct in everything but that.
    std::string q;
    for (const auto& [k, v] : Signed(m)) q += (q.empty() ? "" : "&") + k + "=" + Encode(v);
    const auto r = Client()->Get(("/api/v1/client/orders/query?" + q).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
    EXPECT_EQ(Centre().Order(orderNo)["queries"], 1);
}

TEST_F(PayCentreTest, StepsOtherThanWebviewMakeNoOrder) {
    ASSERT_TRUE(Centre().SetFaults("create step redirect x2"));
    const size_t before = Centre().Orders().size();
    for (int i = 0; i < 2; ++i) {
        const Json j = Parse(Post("/api/v1/payments/paypal", Body(Signed(PaypalMembers()))));
        EXPECT_EQ(j["status"], "1");
        EXPECT_EQ(j["data"]["step"], "redirect");
        EXPECT_FALSE(j["data"].contains("order_no"));
    }
    EXPECT_EQ(Centre().Orders().size(), before);
    // The two requests in the loop used up "x2", so the third gets the normal step again.
    EXPECT_EQ(Parse(Post("/api/v1/payments/paypal", Body(Signed(PaypalMembers()))))["data"]["step"], "webview");
}

TEST_F(PayCentreTest, QueryFaultsShapeTheAnswer) {
    const std::string orderNo = NewOrder();
    // Each line has one use, so the queries below meet them in script order and the fifth finds
    // none left. The quotes in "3" make the status a string where the centre normally sends a
    // number.
    ASSERT_TRUE(Centre().SetFaults("query status \"3\" x1\nquery missing data.status x1\nquery not-json x1\nquery refuse x1"));
    EXPECT_EQ(Parse(Query(orderNo))["data"]["status"], "3");
    EXPECT_FALSE(Parse(Query(orderNo))["data"].contains("status"));
    const auto html = Query(orderNo);
    ASSERT_TRUE(html);
    EXPECT_EQ(html->status, 200);
    EXPECT_TRUE(Json::parse(html->body, nullptr, false).is_discarded());
    EXPECT_EQ(Parse(Query(orderNo))["status"], "0");
    EXPECT_EQ(Parse(Query(orderNo))["data"]["status"], 0) << "faults used up: the order's own state";
    // All five queries count, including the refused one and the one answered without JSON.
    EXPECT_EQ(Centre().Order(orderNo)["queries"], 5);
}

TEST_F(PayCentreTest, PaidAfterNQueries) {
    ASSERT_TRUE(Centre().SetFaults("query paid-after 2"));
    const std::string orderNo = NewOrder();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(Parse(Query(orderNo))["data"]["status"].get<int>());
    // With N = 2 the first two answers are 1 and those from the third on are 3. The queries alone
    // bring the order to "paid", as no page is opened or confirmed here.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 3, 3}));
    EXPECT_EQ(Centre().Order(orderNo)["state"], "paid");
}

TEST_F(PayCentreTest, TheCardRouteAsksForABankStepAndKeepsOnlyTheLastDigits) {
    const auto r = Post("/api/v1/payments/credit_card", Body(Signed(CardMembers())));
    const Json j = Parse(r);
    ASSERT_EQ(j["status"], "1") << (r ? r->body : "");
    const std::string url = j["data"]["url"];
    ASSERT_NE(url.find("/bank?order_no="), std::string::npos);
    const auto page = Client()->Get(url.substr(Centre().baseUrl().size()).c_str());
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("Card ending 4242"), std::string::npos);
    EXPECT_NE(page->body.find("Confirm</button>"), std::string::npos);
    EXPECT_EQ(page->body.find("4000"), std::string::npos);
    // The log is read after the order and its page were served, so it covers both.
    EXPECT_EQ(Centre().log().find("4000 0000"), std::string::npos);
    EXPECT_EQ(Centre().log().find(kSecret), std::string::npos);
    // Signed after the swap, so the order of the members is what gets refused, not the signature.
    const Members reordered = [] { Members m = CardMembers(); std::swap(m[6], m[7]); return m; }();
    EXPECT_EQ(Post("/api/v1/payments/credit_card", Body(Signed(reordered)))->status, 400);
}

TEST_F(PayCentreTest, TwoCentresOnOneDataFolderDoNotClash) {
    const std::string shared = Centre().dataDir();
    paycentre::PayCentreProcess second(Def(shared));
    ASSERT_TRUE(second.running()) << second.error();
    EXPECT_NE(second.port(), Centre().port());
    EXPECT_TRUE(second.Stats().is_object()) << "the second centre's certificate is signed by the same CA";
    const std::string orderNo = NewOrder();
    // The order was made through the first centre and is read through the second.
    EXPECT_EQ(second.Order(orderNo)["state"], "created") << "one order book";
}

} // namespace
