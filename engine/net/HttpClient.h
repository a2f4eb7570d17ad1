// HttpClient: HTTPS requests over libcurl's multi interface, driven by the frame on the main thread.
#pragma once

#include "engine/loop/Subsystem.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/HttpRequest.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The engine's HTTP client, a subsystem polled in the frame's routine phase (before routines resume), so
/// every answer is handed over on the main thread and nothing is locked.
///
/// Security: certificates and host names are always verified; no setting turns that off. The setting
/// "http.caFile" (a PEM file, absolute or relative to the working folder) is ADDED to the system's trusted
/// authorities, so the local payment centre's own CA can be trusted next to the public ones.
///
/// Time-out: `HttpRequest::timeoutSeconds`, else the setting "http.timeoutSeconds" (a number, 30 when absent
/// or not above zero), bounds a whole exchange in real time; when it runs out the exchange ends as a
/// network error.
///
/// Headless runs: the virtual clock does not drive curl's time-outs, which run on real time. While
/// exchanges are in flight, a headless frame's poll waits on the sockets (curl_multi_poll) until every
/// exchange in flight has finished or at most `headlessWaitMilliseconds()` (1 s unless set) of real time
/// have passed. A loopback answer is therefore in by the frame after the request was sent, even on a busy
/// machine, which keeps scripted runs repeatable and spares them thousands of empty frames; a slow or
/// hanging peer costs up to that much real time per frame until it answers or the time-out ends it.
/// Nothing else in a headless frame needs real time (its clock is virtual), so the wait delays nothing.
/// Windowed runs never wait: their poll only moves the transfers on.
class HttpClient : public Subsystem {
public:
    /// One exchange as the history keeps it (for `dump http`): the address without its query, which may carry
    /// signed values, and the shared progress.
    struct Record {
        std::string method;
        std::string address;
        std::shared_ptr<const HttpExchange::State> state;
    };
    /// Exchanges kept in the history.
    static constexpr std::size_t kHistoryLength = 500;

    /// Longest real wait of one headless frame for exchanges in flight, unless set otherwise.
    static constexpr int kHeadlessWaitMilliseconds = 1000;

    /// Runs before the web views in each phase, so they see this frame's answers.
    int order() const override { return -500; }

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The running world's client (created on first use); a world must exist.
    static HttpClient& Current();

    /// Starts an exchange. A bad request (empty address, a scheme other than http or https) comes back
    /// already finished as a network error.
    HttpExchange Send(HttpRequest request);
    /// Starts a POST of the raw body with the headers.
    HttpExchange Post(const std::string& url, std::string body,
                      std::vector<std::pair<std::string, std::string>> headers = {});
    /// Starts a GET with the headers.
    HttpExchange Get(const std::string& url, std::vector<std::pair<std::string, std::string>> headers = {});

    /// Moves every transfer on and finishes the exchanges whose answer is complete (phase 5). Headless
    /// worlds wait on the sockets as the class comment says.
    void Poll() override;
    /// Moves the transfers on, waiting up to `milliseconds` of real time for every exchange in flight to
    /// finish (tests and tools without a world use it as their loop).
    void PollFor(int milliseconds);
    /// Number of exchanges in flight.
    std::size_t inFlight() const;
    /// Ends every exchange in flight as a network error "aborted".
    void AbortAll();

    /// The latest exchanges sent (refused addresses included), oldest first.
    const std::deque<Record>& history() const { return m_history; }

    /// Whether Poll may wait on the sockets (headless worlds); set by the world's mode on creation.
    void SetWaitsInPoll(bool waits) { m_waitsInPoll = waits; }
    /// Sets the longest wait of one headless frame (tests that count frames give it room on a loaded machine).
    void SetHeadlessWaitMilliseconds(int milliseconds) { m_headlessWait = milliseconds; }
    int headlessWaitMilliseconds() const { return m_headlessWait; }

private:
    struct Impl;
    void Remember(const std::string& method, const std::string& url, const HttpExchange& exchange);
    std::unique_ptr<Impl> m_impl;
    std::deque<Record> m_history;
    bool m_waitsInPoll = false;
    int m_headlessWait = kHeadlessWaitMilliseconds;
};

} // namespace engine
