// PayCentre: the pay and bank pages, their forms, and the admin endpoints tests read.
#include "tools/paycentre/PayCentre.h"

#include "tools/paycentre/Pages.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace paycentre {
namespace {

using Json = nlohmann::ordered_json;

// Answers the pages on which an order is paid or cancelled, and the JSON endpoints through which a
// test reads and steers the centre. Both sides work on the one order book: showing a page moves a
// created order to pending, Settle makes it paid or failed, and the admin handlers report or
// override that state. AdminRoutes registers its handlers on m_server, so the server object must
// exist before it is called. The request counters are atomics because httplib runs handlers on
// several threads.
constexpr const char* kHtml = "text/html;charset=utf-8";

Json ToJson(const Order& o) {
    return Json{{"order_no", o.orderNo}, {"app_order_id", o.appOrderId}, {"app_user_id", o.appUserId},
                {"route", o.route},      {"amount", o.amount},           {"state", o.state},
                {"queries", o.queries}};
}

void SendJson(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json;charset=utf-8");
}

} // namespace

void PayCentre::ShowPage(const httplib::Request& req, httplib::Response& res, const std::string& route) {
    // Counted before the lookup, so requests that end in a 404 are in the "pages" figure too.
    ++m_pages;
    const std::string orderNo = req.get_param_value("order_no");
    std::optional<Order> order = m_book.Find(orderNo);
    // An order opened through the other route's page gets the same 404 as an unknown one.
    if (!order || order->route != route) {
        res.status = 404;
        return res.set_content(Pages::Message("Unknown order", "There is no such order to pay."), kHtml);
    }
    if (order->state == "created") {
        m_book.SetState(orderNo, "pending");
        // Find handed back a copy, so the new state is set here as well; the log line and the
        // choice of page below read this copy.
        order->state = "pending";
    }
    Say("page for order " + orderNo + " (" + order->state + ")");
    if (order->state == "paid") return res.set_content(Pages::Returned(orderNo), kHtml);
    if (order->state == "failed") return res.set_content(Pages::Cancelled(orderNo), kHtml);
    res.set_content(route == "paypal" ? Pages::Pay(*order) : Pages::Bank(*order), kHtml);
}

void PayCentre::Settle(const httplib::Request& req, httplib::Response& res, bool paid) {
    const std::string orderNo = req.get_param_value("order_no");
    std::optional<Order> order = m_book.Find(orderNo);
    if (!order) {
        res.status = 404;
        return res.set_content(Pages::Message("Unknown order", "There is no such order to pay."), kHtml);
    }
    // A settled order stays as it is: paying twice or cancelling after paying changes nothing.
    if (order->state == "created" || order->state == "pending") {
        m_book.SetState(orderNo, paid ? "paid" : "failed");
        order->state = paid ? "paid" : "failed";
        Say("order " + orderNo + (paid ? " paid on its page" : " cancelled on its page"));
    }
    // The target follows the order's state, not the `paid` argument: cancelling an order that is
    // already paid still leads to /pay/return.
    const char* end = order->state == "paid" ? "/pay/return" : "/pay/cancel";
    // 303 makes the browser fetch the target with GET, so reloading the page it lands on does not
    // send the form again.
    res.set_redirect(baseUrl() + end + "?order_no=" + Pages::EncodeValue(orderNo), 303);
}

void PayCentre::AdminRoutes() {
    m_server->Get("/admin/orders", [this](const httplib::Request&, httplib::Response& res) {
        Json list = Json::array();
        for (const Order& o : m_book.All()) list.push_back(ToJson(o));
        SendJson(res, 200, Json{{"orders", list}});
    });
    m_server->Get("/admin/order", [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<Order> o = m_book.Find(req.get_param_value("order_no"));
        if (!o) return SendJson(res, 404, Json{{"error", "unknown order"}});
        SendJson(res, 200, ToJson(*o));
    });
    m_server->Get("/admin/stats", [this](const httplib::Request&, httplib::Response& res) {
        // The counters are loaded one after another, so requests running meanwhile can make the
        // figures differ slightly from a single moment's.
        SendJson(res, 200, Json{{"paypal", m_paypal.load()}, {"credit_card", m_card.load()}, {"query", m_queries.load()},
                                {"rejected", m_rejected.load()}, {"pages", m_pages.load()}});
    });
    m_server->Post("/admin/faults", [this](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        if (!m_faults.Replace(req.body, error)) return SendJson(res, 400, Json{{"error", error}});
        Say("fault script replaced (" + std::to_string(m_faults.size()) + " lines)");
        SendJson(res, 200, Json{{"faults", m_faults.size()}});
    });
    m_server->Post("/admin/order/state", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string state = req.get_param_value("state");
        // A missing parameter reads as "" and is refused here too, before the book is touched.
        if (state != "created" && state != "pending" && state != "paid" && state != "failed")
            return SendJson(res, 400, Json{{"error", "state is created, pending, paid or failed"}});
        // Unlike Settle, this has no guard for settled orders: a test can move a paid order back
        // to pending.
        if (!m_book.SetState(req.get_param_value("order_no"), state))
            return SendJson(res, 404, Json{{"error", "unknown order"}});
        SendJson(res, 200, Json{{"state", state}});
    });
}

} // namespace paycentre
