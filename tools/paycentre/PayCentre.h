// PayCentre: the local payment centre's HTTPS server, its API, pages and admin endpoints.
#pragma once

#include "tools/paycentre/FaultScript.h"
#include "tools/paycentre/OrderBook.h"
#include "tools/paycentre/RequestCheck.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace paycentre {

/// How a centre runs.
struct PayCentreConfig {
    std::string dataDir;        ///< certificates and the order book
    Credentials credentials;    ///< the test app key and secret requests are checked against
    int port = 0;               ///< 0: a free port chosen by the OS
    bool quiet = false;         ///< no request log
};

/// The centre. Start binds 127.0.0.1 (after making the certificates and opening the order book), Run serves
/// until Stop. See tools/paycentre/README.md for the endpoints, checks and faults.
class PayCentre {
public:
    explicit PayCentre(PayCentreConfig config);
    ~PayCentre();
    PayCentre(const PayCentre&) = delete;
    PayCentre& operator=(const PayCentre&) = delete;

    /// Makes the certificates, opens the order book and binds the port; false with `error` set.
    bool Start(std::string& error);
    /// Serves requests until Stop (blocking).
    void Run();
    /// Ends Run; hanging and slow answers are let go. Safe from any thread.
    void Stop();
    /// The bound port (after Start).
    int port() const { return m_port; }
    /// "https://127.0.0.1:PORT".
    std::string baseUrl() const;
    /// The fault script the requests meet.
    FaultScript& faults() { return m_faults; }

private:
    enum class Answered { Yes, No };

    void Routes();
    void Create(const httplib::Request& req, httplib::Response& res, Route route);
    void Query(const httplib::Request& req, httplib::Response& res);
    void ShowPage(const httplib::Request& req, httplib::Response& res, const std::string& route);
    void Settle(const httplib::Request& req, httplib::Response& res, bool paid);
    void AdminRoutes();
    /// Plays a fault that replaces the answer; Answered::Yes when the response is set (or dropped).
    Answered Play(const Fault& fault, httplib::Response& res);
    /// Waits up to `milliseconds` (forever when negative) or until Stop.
    void Pause(long long milliseconds);
    void Refuse(httplib::Response& res, int httpStatus, const std::string& reason, const std::string& what);
    void Say(const std::string& line);
    std::string NewOrderNumber(bool odd);

    PayCentreConfig m_config;
    std::unique_ptr<httplib::SSLServer> m_server;
    OrderBook m_book;
    FaultScript m_faults;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::atomic<int> m_paypal{0}, m_card{0}, m_queries{0}, m_rejected{0}, m_pages{0};
};

} // namespace paycentre
