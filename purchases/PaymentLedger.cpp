// PaymentLedger: the order list's JSON form and its transactions with the balance.
#include "purchases/PaymentLedger.h"

#include "core/Consts.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Parsing runs with exceptions off, so broken text gives a discarded value instead of a throw.
// Valid JSON that is not an object, such as "[]", is turned away too, because the callers look
// orders up by key.
Json ReadList() {
    const std::string text = engine::PlayerPrefs::GetString(PaymentLedger::PREFS_KEY, "{}");
    Json list = Json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_object()) {
        // The balance is untouched; only orders still to be checked are lost with a damaged list.
        engine::Log::Error("PaymentLedger: the stored order list is damaged; it starts empty.");
        return Json::object();
    }
    return list;
}

// Bytes that are not valid UTF-8 are replaced on writing; with the default handler, dump would
// throw on them.
std::string Text(const Json& list) { return list.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A missing or wrongly typed field keeps the default of Order, so one bad entry does not spoil the
// rest of the list. Coins are held between 0 and the 32-bit maximum: a stored -5 reads as 0, so an
// entry cannot lower the balance.
PaymentLedger::Order OrderOf(const std::string& orderNo, const Json& entry) {
    PaymentLedger::Order order;
    order.orderNo = orderNo;
    if (!entry.is_object()) return order;
    if (entry.contains("coins") && entry["coins"].is_number_integer()) {
        const auto coins = entry["coins"].get<int64_t>();
        order.coins = static_cast<int32_t>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int32_t>::max()));
    }
    if (entry.contains("since") && entry["since"].is_number_integer()) order.since = entry["since"].get<int64_t>();
    if (entry.contains("credited") && entry["credited"].is_boolean()) order.credited = entry["credited"].get<bool>();
    return order;
}

} // namespace

// Adds in 64 bits, where two 32-bit values cannot overflow, and then clamps: 2147483647 plus 10
// stays 2147483647 instead of wrapping to a negative balance.
int32_t PaymentLedger::SaturatedAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void PaymentLedger::AddUnsettled(const std::string& orderNo, int32_t coins, int64_t now) {
    Json list = ReadList();
    // A known number keeps its entry. Overwriting it would set credited back to false and let the
    // same order pay out twice.
    if (list.contains(orderNo)) return;
    Json entry = Json::object();
    entry["coins"] = coins;
    entry["since"] = now;
    entry["credited"] = false;
    list[orderNo] = std::move(entry);
    engine::PlayerPrefs::SetString(PREFS_KEY, Text(list));
}

// Returns the new balance, or nothing when the order is unknown or was credited before; in both of
// those cases nothing is written.
std::optional<int32_t> PaymentLedger::Credit(const std::string& orderNo) {
    Json list = ReadList();
    if (!list.contains(orderNo)) return std::nullopt;
    const Order order = OrderOf(orderNo, list[orderNo]);
    if (order.credited) return std::nullopt;
    const int32_t balance = engine::PlayerPrefs::GetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_COINS,
                                                        Kelvo::Trezmo::Consts::DEFAULT_CURRENT_COINS);
    const int32_t raised = SaturatedAdd(balance, order.coins);
    // The entry is marked and not erased, so AddUnsettled still recognises the number until Expire
    // removes it.
    list[orderNo]["credited"] = true;
    engine::PrefsBatch batch;
    // The balance and the mark go into one batch so that they are committed together. Written one
    // after the other, a stop in between could leave coins without the mark, or the mark without
    // coins.
    batch.SetInt(Kelvo::Trezmo::Consts::PREFS_CURRENT_COINS, raised).SetString(PREFS_KEY, Text(list));
    engine::PlayerPrefs::Commit(batch);
    engine::Log::Infof("PaymentLedger: order {} paid, {} coins credited.", orderNo, order.coins);
    return raised;
}

// An unknown number erases nothing, and the preference is then not rewritten.
void PaymentLedger::Drop(const std::string& orderNo) {
    Json list = ReadList();
    if (list.erase(orderNo) == 0) return;
    engine::PlayerPrefs::SetString(PREFS_KEY, Text(list));
}

std::vector<PaymentLedger::Order> PaymentLedger::All() {
    std::vector<Order> orders;
    const Json list = ReadList();
    for (const auto& [orderNo, entry] : list.items()) orders.push_back(OrderOf(orderNo, entry));
    // Oldest first; the stable sort keeps orders with the same time in their stored order.
    std::stable_sort(orders.begin(), orders.end(), [](const Order& a, const Order& b) { return a.since < b.since; });
    return orders;
}

// Returns copies, so a caller can credit or drop orders while it walks the result, as
// PaymentCtrl::CheckUnsettledOrders does.
std::vector<PaymentLedger::Order> PaymentLedger::Unsettled() {
    std::vector<Order> orders = All();
    std::erase_if(orders, [](const Order& o) { return o.credited; });
    return orders;
}

// Removes old entries whether credited or not, but returns just the numbers of those never
// credited.
std::vector<std::string> PaymentLedger::Expire(int64_t now) {
    Json list = ReadList();
    std::vector<std::string> givenUp;
    Json kept = Json::object();
    for (const auto& [orderNo, entry] : list.items()) {
        const Order order = OrderOf(orderNo, entry);
        // An entry goes once its age reaches exactly GIVE_UP_SECONDS. If the clock was set back,
        // the age is negative and the entry stays. Once an entry is gone, Credit no longer finds
        // the order, so a later paid answer adds no coins.
        if (now - order.since < GIVE_UP_SECONDS) {
            kept[orderNo] = entry;
        } else if (!order.credited) {
            givenUp.push_back(orderNo);
        }
    }
    // Equal sizes mean that no entry was left out, so the write is skipped and the returned list
    // is empty.
    if (kept.size() == list.size()) return givenUp;
    for (const std::string& orderNo : givenUp)
        engine::Log::Warningf("PaymentLedger: order {} is still not settled after a day; it is no longer checked.",
                              orderNo);
    engine::PlayerPrefs::SetString(PREFS_KEY, Text(kept));
    return givenUp;
}
