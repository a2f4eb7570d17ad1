// PaymentLedger: the orders made on the payment centre that are not settled yet, kept in the preference store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Every order the centre gave a pay page for is written down at once with the coins it buys, so that a
/// paid order is never lost (the game killed while paying is checked again at the next top-up) and never
/// credited twice: an order is credited only while it is written down as unsettled, and its credited mark is
/// written in the same transaction as the new balance. The list is the string preference "payment_orders",
/// a JSON object {order number: {"coins", "since", "credited"}}.
class PaymentLedger {
public:
    /// The preference holding the list.
    static constexpr const char* PREFS_KEY = "payment_orders";
    /// Seconds after which an order is no longer checked (and a credited mark forgotten).
    static constexpr int64_t GIVE_UP_SECONDS = 24 * 60 * 60;

    /// One order as written down.
    struct Order {
        std::string orderNo;
        int32_t coins = 0;
        int64_t since = 0;  ///< seconds since 1970 when it was written down
        bool credited = false;
    };

    /// Writes the order down as unsettled (an order already there is left as it is).
    static void AddUnsettled(const std::string& orderNo, int32_t coins, int64_t now);
    /// Credits an unsettled order: "prefs_current_coins" raised by its coins (saturating) and the order marked
    /// credited, in one transaction. Returns the new balance, or nullopt when the order is unknown or was
    /// credited already.
    static std::optional<int32_t> Credit(const std::string& orderNo);
    /// Forgets an order (a failed payment).
    static void Drop(const std::string& orderNo);
    /// The orders still unsettled, oldest first.
    static std::vector<Order> Unsettled();
    /// Forgets unsettled orders and credited marks older than a day; returns the unsettled ones given up.
    static std::vector<std::string> Expire(int64_t now);
    /// Every order written down, as stored.
    static std::vector<Order> All();

    /// a + b, held at the ends of the int range instead of wrapping.
    static int32_t SaturatedAdd(int32_t a, int32_t b);
};
