// HttpExchange: a request in flight, which a routine can co_await until its answer is in.
#pragma once

#include "engine/net/HttpResult.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A handle to one exchange started by HttpClient. Copies share the same exchange. It satisfies the routine
/// scheduler's `Completable` concept, so a routine writes
///
///     engine::HttpExchange ex = co_await engine::HttpClient::Current().Post(url, body, headers);
///     const engine::HttpResult& r = ex.result();
///
/// and resumes in the routine phase of the frame after the answer (or the failure) came in.
class HttpExchange {
public:
    /// The shared progress of the exchange; HttpClient fills it in.
    struct State {
        bool done = false;
        HttpResult result;
        /// Response headers, names in lower case, in the order received.
        std::vector<std::pair<std::string, std::string>> headers;
        /// Set by Abort; the client drops the transfer at its next poll.
        bool abortRequested = false;
    };

    /// An exchange that is already finished with this result (for callers that fail before sending).
    static HttpExchange Finished(HttpResult result);

    explicit HttpExchange(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    /// True once the answer is complete or the exchange failed.
    bool IsDone() const { return m_state->done; }
    /// The outcome; meaningful once IsDone().
    const HttpResult& result() const { return m_state->result; }
    /// The first response header of that name (any case), or "" when absent.
    std::string header(const std::string& name) const;
    /// Gives the exchange up: it ends as a network error "aborted" unless it was already done.
    void Abort();

    const std::shared_ptr<State>& state() const { return m_state; }

private:
    std::shared_ptr<State> m_state;
};

} // namespace engine
