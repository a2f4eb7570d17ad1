// OrderBook: the centre's orders and the nonces it has seen, in one SQLite file.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace paycentre {

/// One order as the book keeps it. Card numbers are never kept, only their last four digits.
struct Order {
    std::string orderNo;
    std::string appOrderId;
    std::string appUserId;
    std::string route;      ///< "paypal" or "credit_card"
    int amount = 0;         ///< whole dollars
    std::string state;      ///< "created", "pending", "paid" or "failed"
    int queries = 0;        ///< status queries that named this order
    std::string cardLast4;  ///< card route only
    long long created = 0;  ///< Unix seconds
};

/// The order book. Safe to call from the server's threads; several centres may share one file.
class OrderBook {
public:
    OrderBook() = default;
    ~OrderBook();
    OrderBook(const OrderBook&) = delete;
    OrderBook& operator=(const OrderBook&) = delete;

    /// Opens (creating when missing) the book at `path`; false with `error` set when it cannot.
    bool Open(const std::string& path, std::string& error);
    /// Adds a new order; false when its order number or app order id is already in the book.
    bool Create(const Order& order);
    /// The order with that number.
    std::optional<Order> Find(const std::string& orderNo);
    /// True when an order carries that app order id.
    bool HasAppOrderId(const std::string& appOrderId);
    /// Sets the state; false when the order is unknown.
    bool SetState(const std::string& orderNo, const std::string& state);
    /// Counts one status query for the order; its new count, or -1 when the order is unknown.
    int CountQuery(const std::string& orderNo);
    /// Every order, oldest first.
    std::vector<Order> All();
    /// Records a nonce; false when it was seen before. Nonces older than `keepSeconds` are forgotten, since
    /// their timestamps are out of the accepted window anyway.
    bool RememberNonce(const std::string& nonce, long long now, long long keepSeconds = 900);

private:
    bool Exec(const char* sql);
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

} // namespace paycentre
