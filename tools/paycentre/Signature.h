// Signature: the centre's own computation of a request's MD5 signature, kept apart from the game's client.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace paycentre {

/// The signature a request must carry: names sorted by byte order; for each, Base64 of the name, then
/// Base64 of the value unless it is empty, then "&"; the app secret appended; MD5 as 32 lower-case hex digits.
class Signature {
public:
    /// The expected signature of the members (the "signature" member itself must not be among them).
    static std::string Of(const std::vector<std::pair<std::string, std::string>>& members, const std::string& secret);
    /// Standard Base64 (RFC 4648) with "=" fill and no line breaks.
    static std::string Base64(const std::string& bytes);
    /// MD5 of the bytes as 32 lower-case hex digits.
    static std::string Md5Hex(const std::string& bytes);
};

} // namespace paycentre
