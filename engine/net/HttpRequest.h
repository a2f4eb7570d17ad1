// HttpRequest: the method, address, headers and body of one HTTP exchange to send.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One request. Only "http" and "https" addresses are sent. Redirects are not followed: the caller sees
/// the 3xx answer and reads its address with `HttpExchange::header("location")`.
struct HttpRequest {
    /// "GET" or "POST" (any other token is sent as it stands).
    std::string method = "GET";
    /// Absolute address; query values must already be percent-encoded (see Url::Encode).
    std::string url;
    /// Request headers in the order they are sent, as name and value.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Raw body, sent as it stands; a GET sends none.
    std::string body;
    /// Real seconds the whole exchange may take; 0 or less: the setting "http.timeoutSeconds" (30 s).
    double timeoutSeconds = 0;
};

} // namespace engine
