// RequestCheck: the checks every API request passes before the centre acts on it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace paycentre {

/// The members of a request in the order they came, as names and string values.
using Members = std::vector<std::pair<std::string, std::string>>;

/// The credentials requests are checked against.
struct Credentials {
    std::string appKey;
    std::string appSecret;
};

/// Checks one API request. Each function returns an empty optional when the request passes, else the reason.
class RequestCheck {
public:
    /// The media type must be application/json and the charset parameter utf-8 (names and values in any case).
    static std::optional<std::string> ContentType(const std::string& header);
    /// A JSON body must be an object whose values are all strings; its members come back in order.
    static std::optional<std::string> JsonMembers(const std::string& body, Members& out);
    /// A raw query string ("a=1&b=2"), split on "&" and the first "=", names and values percent-decoded.
    static std::optional<std::string> QueryMembers(const std::string& query, Members& out);
    /// The names must be exactly `expected`, in that order.
    static std::optional<std::string> Order(const Members& members, const std::vector<std::string>& expected);
    /// app_key, timestamp (within `skewSeconds` of `now`), nonce form and signature.
    static std::optional<std::string> Signed(const Members& members, const Credentials& credentials, long long now,
                                             long long skewSeconds = 300);
    /// The value of the member, or "" when absent.
    static std::string Value(const Members& members, const std::string& name);
};

} // namespace paycentre
