// PayCentre: start-up, the create and query endpoints, and the faults they can play.
#include "tools/paycentre/PayCentre.h"

#include "tools/paycentre/Certificates.h"
#include "tools/paycentre/Pages.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace paycentre {
namespace {

using Json = nlohmann::ordered_json;

// Runs a local HTTPS server that plays a payment provider. Start prepares certificates, order
// book, handlers and port; Run then blocks while it serves requests, until Stop. Create and Query
// follow the same path: check the request, record its nonce, take at most one fault, then work
// with the order book. Play carries out faults that replace or delay the answer, while the others
// change the answer its caller builds. Handlers run on several server threads, so the stop flag
// and the log share one mutex, and the book and the script do their own locking.
const std::vector<std::string> kCommon = {"timestamp", "nonce", "app_key", "app_user_id"};

// Any route but the two payment ones gets the query's names, so a caller must pass the exact
// route, not Create or Any.
std::vector<std::string> Expected(Route route) {
    std::vector<std::string> names = kCommon;
    if (route == Route::Paypal) {
        names.insert(names.end(), {"app_order_id", "amount", "callback_url", "signature"});
    } else if (route == Route::CreditCard) {
        names.insert(names.end(), {"app_order_id", "amount", "card_number", "country", "cvc", "year", "month",
                                   "first_name", "last_name", "email", "callback_url", "signature"});
    } else {
        names.insert(names.end(), {"order_no", "signature"});
    }
    return names;
}

constexpr long long kHangMilliseconds = 120000;

// Create stores these words as the order's route, and Routes hands the same two to ShowPage, so
// they must change together.
const char* RouteName(Route r) { return r == Route::Paypal ? "paypal" : r == Route::CreditCard ? "credit_card" : "query"; }

long long Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SendJson(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json;charset=utf-8");
}

/// Removes a dotted member ("data.order_no") from the answer.
void RemoveMember(Json& doc, const std::string& path) {
    // "data.order_no" splits at its first dot: the call repeats on data with "order_no" and erases
    // it there. A path that leads nowhere changes nothing.
    const size_t dot = path.find('.');
    if (dot == std::string::npos) {
        if (doc.is_object()) doc.erase(path);
        return;
    }
    const std::string head = path.substr(0, dot);
    // The contains test comes first because operator[] would add a missing member.
    if (doc.is_object() && doc.contains(head)) RemoveMember(doc[head], path.substr(dot + 1));
}

// "created" and any unlisted word give 0. Query writes 3 and 1 itself for paid and pending, so
// those numbers must stay in step.
int StatusNumber(const std::string& state) {
    if (state == "paid") return 3;
    if (state == "failed") return 2;
    if (state == "pending") return 1;
    return 0;
}

// Accepts 1 to 999999: "25" passes, while "0", "025" and "25.00" do not. The limit of six digits
// also keeps stoi from overflowing. On failure out is left alone.
bool WholeDollars(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6 || s[0] == '0') return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stoi(s);
    return true;
}

} // namespace

PayCentre::PayCentre(PayCentreConfig config) : m_config(std::move(config)) {}

PayCentre::~PayCentre() { Stop(); }

std::string PayCentre::baseUrl() const { return "https://127.0.0.1:" + std::to_string(m_port); }

bool PayCentre::Start(std::string& error) {
    if (!Certificates::Ensure(m_config.dataDir, error)) return false;
    const std::string book = (std::filesystem::path(m_config.dataDir) / "orders.sqlite").string();
    if (!m_book.Open(book, error)) return false;
    m_server = std::make_unique<httplib::SSLServer>(Certificates::ServerCertFile(m_config.dataDir).c_str(),
                                                    Certificates::ServerKeyFile(m_config.dataDir).c_str());
    if (!m_server->is_valid()) {
        error = "the server certificate or key in " + m_config.dataDir + " could not be loaded";
        return false;
    }
    // Headers and body go out in separate writes; without this, Nagle's wait meets the client's delayed ACK.
    m_server->set_tcp_nodelay(true);
    Routes();
    AdminRoutes();
    if (m_config.port == 0) {
        // Binding is done here and listening in Run, so a port chosen by the system is known, and
        // baseUrl is usable, before the first request is served.
        m_port = m_server->bind_to_any_port("127.0.0.1");
    } else {
        m_port = m_server->bind_to_port("127.0.0.1", m_config.port) ? m_config.port : -1;
    }
    if (m_port <= 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(m_config.port);
        return false;
    }
    return true;
}

void PayCentre::Run() {
    if (m_server) m_server->listen_after_bind();
}

void PayCentre::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that a Pause between testing the flag and going to sleep cannot
        // miss the wake-up. Nothing here clears it again.
        m_stopping = true;
    }
    // Paused handlers are woken before the server stops, since the listening call waits for its
    // worker threads and a hung answer would hold it up.
    m_stopped.notify_all();
    if (m_server) m_server->stop();
}

// A negative time waits until Stop. The wait gives up the mutex, so other threads can log
// meanwhile, and once the centre is stopping a pause returns at once.
void PayCentre::Pause(long long milliseconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (milliseconds < 0) m_stopped.wait(lock, [this] { return m_stopping; });
    else m_stopped.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stopping; });
}

// Takes m_mutex, so it must not be called with that mutex held. The flush lets a reader on a pipe
// see each line as it happens.
void PayCentre::Say(const std::string& line) {
    if (m_config.quiet) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::fprintf(stdout, "paycentre: %s\n", line.c_str());
    std::fflush(stdout);
}

// For requests that fail a check. The "refuse" fault in Play answers by itself and is not counted
// in m_rejected.
void PayCentre::Refuse(httplib::Response& res, int httpStatus, const std::string& reason, const std::string& what) {
    ++m_rejected;
    Say(what + ": refused (" + reason + ")");
    SendJson(res, httpStatus, Json{{"status", "0"}, {"msg", reason}});
}

std::string PayCentre::NewOrderNumber(bool odd) {
    static thread_local std::mt19937_64 rng(std::random_device{}());
    // The sum runs from 100000000000 to 999999999999, so there are always twelve digits. Each
    // thread has its own generator and needs no lock.
    std::string digits = std::to_string(100000000000ULL + rng() % 900000000000ULL);
    // The odd form holds characters with a meaning in URLs: "PC 123456789012+&=%" must travel as
    // "PC%20123456789012%2B%26%3D%25".
    return odd ? "PC " + digits + "+&=%" : "PC" + digits;
}

// The handlers hold this, so the object must stay in place while the server runs. Both confirm
// addresses settle with true, abandoning with false.
void PayCentre::Routes() {
    m_server->Post("/api/v1/payments/paypal",
                   [this](const httplib::Request& q, httplib::Response& r) { Create(q, r, Route::Paypal); });
    m_server->Post("/api/v1/payments/credit_card",
                   [this](const httplib::Request& q, httplib::Response& r) { Create(q, r, Route::CreditCard); });
    m_server->Get("/api/v1/client/orders/query",
                  [this](const httplib::Request& q, httplib::Response& r) { Query(q, r); });
    m_server->Get("/pay", [this](const httplib::Request& q, httplib::Response& r) { ShowPage(q, r, "paypal"); });
    m_server->Get("/bank", [this](const httplib::Request& q, httplib::Response& r) { ShowPage(q, r, "credit_card"); });
    m_server->Post("/pay/confirm", [this](const httplib::Request& q, httplib::Response& r) { Settle(q, r, true); });
    m_server->Post("/bank/confirm", [this](const httplib::Request& q, httplib::Response& r) { Settle(q, r, true); });
    m_server->Post("/pay/abandon", [this](const httplib::Request& q, httplib::Response& r) { Settle(q, r, false); });
    m_server->Get("/pay/return", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(Pages::Returned(q.get_param_value("order_no")), "text/html;charset=utf-8");
    });
    m_server->Get("/pay/cancel", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(Pages::Cancelled(q.get_param_value("order_no")), "text/html;charset=utf-8");
    });
}

// Yes means the response is complete and the caller must not touch it; No means the caller goes on
// to build its answer.
PayCentre::Answered PayCentre::Play(const Fault& f, httplib::Response& res) {
    if (f.kind == "hang") {
        // Bounded, so hung answers free the server's threads in a long run; no client waits this long.
        Pause(kHangMilliseconds);
        res.status = 503;
        return Answered::Yes;
    }
    if (f.kind == "slow") {
        // ParseLine let through at most nine digits, so the conversion cannot fail and the pause
        // cannot be negative.
        Pause(std::stoll(f.argument));
        return Answered::No;
    }
    if (f.kind == "drop") {
        // The headers promise a body that never comes: the provider ends the connection at once.
        res.set_content_provider(64, "application/json;charset=utf-8",
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return Answered::Yes;
    }
    if (f.kind == "http500") {
        SendJson(res, 500, Json{{"status", "0"}, {"msg", "internal error"}});
        return Answered::Yes;
    }
    if (f.kind == "not-json") {
        res.set_content("<html><body><h1>Service unavailable</h1></body></html>", "text/html;charset=utf-8");
        return Answered::Yes;
    }
    if (f.kind == "refuse") {
        // Refused in the body but with HTTP status 200, unlike the 400 that a failed check gives.
        SendJson(res, 200, Json{{"status", "0"}, {"msg", "refused"}});
        return Answered::Yes;
    }
    // "step", "missing" and "status" end up here, since they need the answer that only Create or
    // Query can build.
    return Answered::No;
}

void PayCentre::Create(const httplib::Request& req, httplib::Response& res, Route route) {
    // Counted before any check, so refused requests are included.
    ++(route == Route::Paypal ? m_paypal : m_card);
    const std::string what = std::string("create ") + RouteName(route);
    Members members;
    if (auto bad = RequestCheck::ContentType(req.get_header_value("Content-Type"))) return Refuse(res, 400, *bad, what);
    if (auto bad = RequestCheck::JsonMembers(req.body, members)) return Refuse(res, 400, *bad, what);
    if (auto bad = RequestCheck::Order(members, Expected(route))) return Refuse(res, 400, *bad, what);
    if (auto bad = RequestCheck::Signed(members, m_config.credentials, Now())) return Refuse(res, 400, *bad, what);
    // Recorded only once the signature has passed, so a badly signed request does not use up a
    // nonce. A refusal further down does: the client needs a new nonce to try again.
    if (!m_book.RememberNonce(RequestCheck::Value(members, "nonce"), Now()))
        return Refuse(res, 400, "nonce seen before", what);
    Order order;
    if (!WholeDollars(RequestCheck::Value(members, "amount"), order.amount))
        return Refuse(res, 400, "amount is not a whole number of dollars", what);
    order.appOrderId = RequestCheck::Value(members, "app_order_id");
    if (order.appOrderId.empty()) return Refuse(res, 400, "app_order_id is empty", what);
    if (m_book.HasAppOrderId(order.appOrderId)) return Refuse(res, 400, "app_order_id was used before", what);

    // Taken after the checks, so a refused request spends no use of an xN fault.
    const std::optional<Fault> fault = m_faults.Take(route);
    // No order has been written yet, so after a dropped or failed answer the same app_order_id can
    // be sent again.
    if (fault && Play(*fault, res) == Answered::Yes) return Say(what + ": fault " + fault->kind);
    if (fault && fault->kind == "step") {
        Say(what + ": step " + fault->argument + ", no page");
        return SendJson(res, 200, Json{{"status", "1"}, {"msg", "ok"}, {"data", {{"step", fault->argument}}}});
    }
    order.appUserId = RequestCheck::Value(members, "app_user_id");
    order.route = RouteName(route);
    order.state = "created";
    order.created = Now();
    if (route == Route::CreditCard) {
        std::string digits;
        // Spaces and dashes are left out before the cut: "1234 5678 9012 3456" leaves "3456". Four
        // digits or fewer are kept whole.
        for (char c : RequestCheck::Value(members, "card_number"))
            if (c >= '0' && c <= '9') digits += c;
        order.cardLast4 = digits.size() > 4 ? digits.substr(digits.size() - 4) : digits;
    }
    const bool odd = m_faults.Rule("odd-order-no", route).has_value();
    // A new number until one is free; a second request with the same app order id that raced this one loses.
    for (order.orderNo = NewOrderNumber(odd); !m_book.Create(order); order.orderNo = NewOrderNumber(odd))
        if (m_book.HasAppOrderId(order.appOrderId)) return Refuse(res, 400, "app_order_id was used before", what);
    const std::string page = route == Route::Paypal ? "/pay" : "/bank";
    Json answer{{"status", "1"},
                {"msg", "ok"},
                {"data", {{"step", "webview"}, {"order_no", order.orderNo},
                          {"url", baseUrl() + page + "?order_no=" + Pages::EncodeValue(order.orderNo)}}}};
    // The order is already in the book by now, so with "data.order_no" missing it exists although
    // the client was not given that member.
    if (fault && fault->kind == "missing") RemoveMember(answer, fault->argument);
    Say(what + ": order " + order.orderNo + " for $" + std::to_string(order.amount));
    SendJson(res, 200, answer);
}

void PayCentre::Query(const httplib::Request& req, httplib::Response& res) {
    ++m_queries;
    // The text after '?' is taken from the raw target, so QueryMembers sees it before
    // percent-decoding.
    const size_t mark = req.target.find('?');
    const std::string raw = mark == std::string::npos ? "" : req.target.substr(mark + 1);
    Members members;
    // A bad query string is remembered and not refused yet, so that the count below comes first.
    const auto badQuery = RequestCheck::QueryMembers(raw, members);
    const std::string orderNo = RequestCheck::Value(members, "order_no");
    // Counted on arrival, before any check, so tests see every query that named the order.
    const int count = orderNo.empty() ? -1 : m_book.CountQuery(orderNo);
    const std::string what = "query " + (orderNo.empty() ? std::string("(no order)") : orderNo);
    if (auto bad = RequestCheck::ContentType(req.get_header_value("Content-Type"))) return Refuse(res, 400, *bad, what);
    if (badQuery) return Refuse(res, 400, *badQuery, what);
    if (auto bad = RequestCheck::Order(members, Expected(Route::Query))) return Refuse(res, 400, *bad, what);
    if (auto bad = RequestCheck::Signed(members, m_config.credentials, Now())) return Refuse(res, 400, *bad, what);
    if (!m_book.RememberNonce(RequestCheck::Value(members, "nonce"), Now()))
        return Refuse(res, 400, "nonce seen before", what);

    const std::optional<Fault> fault = m_faults.Take(Route::Query);
    if (fault && Play(*fault, res) == Answered::Yes) return Say(what + ": fault " + fault->kind);
    // Looked up after Play, so a payment made during a "slow" pause shows in this answer. The
    // count still dates from arrival.
    std::optional<Order> order = m_book.Find(orderNo);
    if (!order) {
        Say(what + ": unknown order");
        // An unknown order is a normal answer with HTTP 200 and is not counted as rejected.
        return SendJson(res, 200, Json{{"status", "0"}, {"msg", "unknown order"}});
    }
    Json status = StatusNumber(order->state);
    if (const auto after = m_faults.Rule("paid-after", Route::Query); after && order->state != "failed") {
        // With "query paid-after 2", queries 1 and 2 report 1 and the third marks the order paid
        // and reports 3. Queries that were refused or dropped count too. The new state is stored,
        // so it outlasts the rule.
        if (count > std::stoi(*after)) {
            m_book.SetState(orderNo, "paid");
            status = 3;
        } else if (order->state != "paid") {
            status = 1;
        }
    }
    // Comes after the rule and so overrides it, but only in this answer; the book keeps its state.
    // ParseLine has already proved that the literal parses, and a quoted "3" stays a string.
    if (fault && fault->kind == "status") status = Json::parse(fault->argument);
    Json answer{{"status", "1"}, {"msg", "ok"}, {"data", {{"order_no", orderNo}, {"status", status}}}};
    if (fault && fault->kind == "missing") RemoveMember(answer, fault->argument);
    Say(what + ": query " + std::to_string(count) + ", status " + status.dump());
    SendJson(res, 200, answer);
}

} // namespace paycentre
