// Url: percent-encoding and the parts of web addresses that clients and the web view need.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Helpers for web addresses (RFC 3986).
class Url {
public:
    /// Percent-encodes every byte outside the unreserved set A-Z a-z 0-9 "-" "." "_" "~" as "%XX" with
    /// upper-case hex digits, so any value (an order number with "&" or "+", UTF-8 text) survives a query.
    static std::string Encode(const std::string& text);
    /// Decodes "%XX" sequences (and "+" as a blank when `plusIsSpace`, for form bodies); a broken sequence is
    /// kept as it stands.
    static std::string Decode(const std::string& text, bool plusIsSpace = false);
    /// "name=value&name=value..." with both names and values encoded, in the given order.
    static std::string Query(const std::vector<std::pair<std::string, std::string>>& members);
    /// Resolves `reference` (absolute, "//host/...", "/path", "path", "?query" or "#frag") against `base`.
    static std::string Resolve(const std::string& base, const std::string& reference);
    /// The scheme in lower case ("https"), or "" when the address has none.
    static std::string Scheme(const std::string& url);
    /// The host name without port or brackets, or "" when none.
    static std::string Host(const std::string& url);
};

} // namespace engine
