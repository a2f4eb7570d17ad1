// HttpResult: what one finished HTTP exchange gives back to the routine that waited for it.
#pragma once

#include <string>

namespace engine {

/// The outcome of an HTTP exchange. An exchange has failed when `isNetworkError` or `isHttpError` is set;
/// the body is kept in `text` either way (an error page can still be read).
struct HttpResult {
    /// No usable answer: no connection, a name that did not resolve, a refused certificate or host name,
    /// the transport time-out, an aborted or cut transfer.
    bool isNetworkError = false;
    /// An answer came with an HTTP status of 400 or above.
    bool isHttpError = false;
    /// The HTTP status of the answer; 0 when none came.
    long status = 0;
    /// The whole response body as received (UTF-8 for the payment centre's JSON).
    std::string text;
    /// Why the exchange failed: the transport's error text, or "HTTP " and the status; empty on success.
    std::string error;

    /// True when the exchange failed (network error or HTTP error).
    bool failed() const { return isNetworkError || isHttpError; }
};

} // namespace engine
