// OrderBook: SQLite statements for orders and nonces; every change is committed at once.
#include "tools/paycentre/OrderBook.h"

#include <sqlite3.h>

namespace paycentre {
namespace {

/// A prepared statement that finalises itself.
class Statement {
public:
    // Keeps orders and seen nonces in SQLite through short-lived prepared statements. The methods
    // that use the tables take the mutex first and build their Statement after it, so the
    // statement is finalised before the lock is released. A statement that fails to prepare holds
    // null, and Step then reports an error, which the methods turn into false, -1 or an empty
    // result. Open has to succeed before the other calls.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may go away
        // before Step. Parameters count from 1, result columns from 0.
        sqlite3_bind_text(m_stmt, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, long long v) {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    std::string Text(int col) const {
        const unsigned char* t = sqlite3_column_text(m_stmt, col);
        // A NULL column gives a null pointer, from which a std::string must not be built.
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    long long Int(int col) const { return sqlite3_column_int64(m_stmt, col); }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Read picks the columns by position, so a change of order here needs the same change there.
constexpr const char* kColumns = "order_no, app_order_id, app_user_id, route, amount, state, queries, card_last4, created";

Order Read(const Statement& s) {
    Order o;
    o.orderNo = s.Text(0);
    o.appOrderId = s.Text(1);
    o.appUserId = s.Text(2);
    o.route = s.Text(3);
    o.amount = static_cast<int>(s.Int(4));
    o.state = s.Text(5);
    o.queries = static_cast<int>(s.Int(6));
    o.cardLast4 = s.Text(7);
    o.created = s.Int(8);
    return o;
}

} // namespace

OrderBook::~OrderBook() {
    if (m_db) sqlite3_close(m_db);
}

bool OrderBook::Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Tables that already exist are left as they are, so a column added to these statements does not
// reach an older file.
bool OrderBook::Open(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
        // A failed open normally still leaves a handle; it carries the message and is closed by
        // the destructor.
        error = "cannot open " + path + ": " + (m_db ? sqlite3_errmsg(m_db) : "out of memory");
        return false;
    }
    sqlite3_busy_timeout(m_db, 5000); // another centre on the same folder may be writing
    // WAL with NORMAL sync stays consistent after a crash and spares an fsync per request.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
        !Exec("CREATE TABLE IF NOT EXISTS orders (order_no TEXT PRIMARY KEY, app_order_id TEXT UNIQUE NOT NULL, "
              "app_user_id TEXT NOT NULL, route TEXT NOT NULL, amount INTEGER NOT NULL, state TEXT NOT NULL, "
              "queries INTEGER NOT NULL DEFAULT 0, card_last4 TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS nonces (nonce TEXT PRIMARY KEY, seen INTEGER NOT NULL)")) {
        error = std::string("cannot set up the order book: ") + sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}

bool OrderBook::Create(const Order& o) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement s(m_db, "INSERT INTO orders (order_no, app_order_id, app_user_id, route, amount, state, queries, "
                      "card_last4, created) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)");
    s.Bind(1, o.orderNo).Bind(2, o.appOrderId).Bind(3, o.appUserId).Bind(4, o.route);
    // The SQL fixes queries at 0, whatever the order holds, so card_last4 is parameter 7 although
    // it is the eighth column.
    s.Bind(5, static_cast<long long>(o.amount)).Bind(6, o.state).Bind(7, o.cardLast4).Bind(8, o.created);
    return s.Step() == SQLITE_DONE;
}

std::optional<Order> OrderBook::Find(const std::string& orderNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement s(m_db, (std::string("SELECT ") + kColumns + " FROM orders WHERE order_no = ?").c_str());
    s.Bind(1, orderNo);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    return Read(s);
}

bool OrderBook::HasAppOrderId(const std::string& appOrderId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement s(m_db, "SELECT 1 FROM orders WHERE app_order_id = ?");
    s.Bind(1, appOrderId);
    return s.Step() == SQLITE_ROW;
}

bool OrderBook::SetState(const std::string& orderNo, const std::string& state) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement s(m_db, "UPDATE orders SET state = ? WHERE order_no = ?");
    s.Bind(1, state).Bind(2, orderNo);
    // An update that matches no row also ends in SQLITE_DONE, so only the change count reveals an
    // unknown order. It is read under the same lock, before another thread's statement can alter
    // it.
    return s.Step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

int OrderBook::CountQuery(const std::string& orderNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Raising and reading the count in one statement gives two simultaneous queries different
    // numbers, even when they come from two processes.
    Statement s(m_db, "UPDATE orders SET queries = queries + 1 WHERE order_no = ? RETURNING queries");
    s.Bind(1, orderNo);
    if (s.Step() != SQLITE_ROW) return -1;
    return static_cast<int>(s.Int(0));
}

std::vector<Order> OrderBook::All() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Order> out;
    // Orders made within the same second are told apart by rowid.
    Statement s(m_db, (std::string("SELECT ") + kColumns + " FROM orders ORDER BY created, rowid").c_str());
    while (s.Step() == SQLITE_ROW) out.push_back(Read(s));
    return out;
}

bool OrderBook::RememberNonce(const std::string& nonce, long long now, long long keepSeconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement prune(m_db, "DELETE FROM nonces WHERE seen < ?");
    // With 900 seconds to keep, a nonce seen at 1000 is still held at 1900 and deleted at 1901.
    prune.Bind(1, now - keepSeconds).Step();
    Statement s(m_db, "INSERT INTO nonces (nonce, seen) VALUES (?, ?)");
    s.Bind(1, nonce).Bind(2, now);
    // The primary key makes the insert itself the test for a repeat, so two requests with one
    // nonce cannot both pass.
    return s.Step() == SQLITE_DONE;
}

} // namespace paycentre
