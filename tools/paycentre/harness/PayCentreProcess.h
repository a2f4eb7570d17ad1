// PayCentreProcess: runs the local payment centre as a child process for a test, on a free loopback port.
#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paycentre {

/// How to start the centre.
struct PayCentreProcessDef {
    std::vector<std::string> faults;        ///< fault lines (see README.md), given as --fault
    std::vector<std::string> settingsFiles; ///< settings to read the test key and secret from; empty: the shipped file
    std::string executable;                 ///< empty: the trezmo-paycentre built with the tests
    std::string dataDir;                    ///< empty: a temporary folder of its own
    int startTimeoutMilliseconds = 15000;   ///< how long to wait for its first line
};

/// Starts `trezmo-paycentre --port 0` in a temporary data folder and waits, on a pipe with a time-out, for the
/// line that names its port. The centre is stopped (SIGTERM, then waited for) and its folder removed when this
/// object goes; it also ends if the test process dies. Admin reads go over HTTPS with the centre's CA checked.
class PayCentreProcess {
public:
    explicit PayCentreProcess(PayCentreProcessDef def = {});
    ~PayCentreProcess();
    PayCentreProcess(const PayCentreProcess&) = delete;
    PayCentreProcess& operator=(const PayCentreProcess&) = delete;

    /// True once the centre listens (and until Stop).
    bool running() const { return m_port > 0 && m_pid > 0; }
    /// Why it did not start.
    const std::string& error() const { return m_error; }
    /// Its port.
    int port() const { return m_port; }
    /// "https://127.0.0.1:PORT".
    std::string baseUrl() const;
    /// Its CA certificate (PEM), the file the game must trust.
    std::string caFile() const;
    /// Its data folder.
    const std::string& dataDir() const { return m_dataDir; }
    /// The game settings override it wrote (payment.testUrl, http.caFile), for `trezmo --settings`.
    std::string settingsOverride() const;

    /// The order book entry (`/admin/order`), or null when unknown or unreadable.
    nlohmann::json Order(const std::string& orderNo) const;
    /// Every order (`/admin/orders` "orders").
    nlohmann::json Orders() const;
    /// Requests received per endpoint (`/admin/stats`).
    nlohmann::json Stats() const;
    /// Replaces the fault script; false when the centre refused it.
    bool SetFaults(const std::string& script) const;
    /// Sets an order's state; false when refused.
    bool SetOrderState(const std::string& orderNo, const std::string& state) const;
    /// The centre's log so far (its standard output).
    std::string log() const;
    /// Stops the centre now (also done by the destructor).
    void Stop();

private:
    nlohmann::json AdminGet(const std::string& pathAndQuery) const;
    bool AdminPost(const std::string& pathAndQuery, const std::string& body) const;
    void Start(const PayCentreProcessDef& def);

    std::string m_tempDir;
    std::string m_dataDir;
    std::string m_error;
    int m_pid = -1;
    int m_port = -1;
    int m_out = -1;
    std::thread m_reader;
    mutable std::mutex m_logMutex;
    std::string m_log;
};

} // namespace paycentre
