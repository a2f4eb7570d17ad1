// RequestCheck: content type, member order and kinds, key, timestamp, nonce and signature of API requests.
#include "tools/paycentre/RequestCheck.h"

#include "tools/paycentre/Signature.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>

namespace paycentre {
namespace {

// Checks the parts of an API request and, at the first rule broken, returns the reason as text.
// JsonMembers or QueryMembers turns the body or query into an ordered member list; Order then
// compares that list with the expected names, and Signed checks its key, time, nonce and
// signature. The functions keep no state between calls, so what they need, the current time
// included, comes in as arguments.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

int Hex(char c) {
    // Yields 0 to 15, or -1 for a character that is no hex digit; Decode relies on the negative
    // value to spot broken escapes.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Percent-decoding of a query part; "+" stays "+", since the client encodes blanks as %20.
bool Decode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // Both digits must lie inside the string: in "%4" the index i + 2 is 2, which equals the
        // size, so it is refused.
        if (i + 2 >= in.size() || Hex(in[i + 1]) < 0 || Hex(in[i + 2]) < 0) return false;
        // For "%2F" this is 2 * 16 + 15 = 47, the slash.
        out += static_cast<char>(Hex(in[i + 1]) * 16 + Hex(in[i + 2]));
        i += 2;
    }
    return true;
}

} // namespace

std::optional<std::string> RequestCheck::ContentType(const std::string& header) {
    if (header.empty()) return "no Content-Type header";
    const size_t semi = header.find(';');
    // Without a semicolon `semi` is npos, so substr takes the whole header and the parameter loop
    // below does not run; the header then fails for want of a charset.
    if (Lower(Trim(header.substr(0, semi))) != "application/json")
        return "Content-Type is not application/json";
    bool utf8 = false;
    size_t at = semi;
    // `at` stands on the semicolon before the current parameter. Other parameters are passed over,
    // and a quoted "utf-8" does not match, since the quotes are not stripped.
    while (at != std::string::npos) {
        const size_t next = header.find(';', at + 1);
        const std::string param = Trim(header.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        const size_t eq = param.find('=');
        if (eq != std::string::npos && Lower(Trim(param.substr(0, eq))) == "charset" &&
            Lower(Trim(param.substr(eq + 1))) == "utf-8")
            utf8 = true;
        at = next;
    }
    if (!utf8) return "Content-Type has no charset=utf-8";
    return std::nullopt;
}

std::optional<std::string> RequestCheck::JsonMembers(const std::string& body, Members& out) {
    // ordered_json keeps the members in the order of the body, which Order depends on; the plain
    // json type would sort them by name. With exceptions off, bad input gives a discarded value
    // instead of a throw.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(body, nullptr, false);
    if (doc.is_discarded()) return "the body is not JSON";
    if (!doc.is_object()) return "the body is not a JSON object";
    out.clear();
    for (const auto& [name, value] : doc.items()) {
        // On this return `out` still holds the members before the bad one, so use it only after a
        // pass.
        if (!value.is_string()) return "member \"" + name + "\" is not a string";
        out.emplace_back(name, value.get<std::string>());
    }
    return std::nullopt;
}

std::optional<std::string> RequestCheck::QueryMembers(const std::string& query, Members& out) {
    out.clear();
    if (query.empty()) return "the query is empty";
    size_t start = 0;
    // The bound is <= so that an empty last part is seen: "a=1&" has size 4, start becomes 4, and
    // the empty part is refused for lacking "=". For "a=1" start becomes 4 with size 3 and the
    // loop ends.
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        if (amp == std::string::npos) amp = query.size();
        const std::string part = query.substr(start, amp - start);
        const size_t eq = part.find('=');
        if (eq == std::string::npos) return "query part without \"=\"";
        std::string name, value;
        // Decoding comes after the splitting, so an encoded "&" or "=" (%26, %3D) stays part of
        // its name or value.
        if (!Decode(part.substr(0, eq), name) || !Decode(part.substr(eq + 1), value))
            return "broken percent-encoding in the query";
        out.emplace_back(std::move(name), std::move(value));
        start = amp + 1;
    }
    return std::nullopt;
}

std::optional<std::string> RequestCheck::Order(const Members& members, const std::vector<std::string>& expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i >= members.size()) return "member \"" + expected[i] + "\" is missing";
        if (members[i].first != expected[i])
            return "member " + std::to_string(i + 1) + " is \"" + members[i].first + "\", expected \"" + expected[i] + "\"";
    }
    // The loop has matched the first expected.size() names, so the member at that index is the
    // first surplus one.
    if (members.size() > expected.size()) return "unexpected member \"" + members[expected.size()].first + "\"";
    return std::nullopt;
}

std::optional<std::string> RequestCheck::Signed(const Members& members, const Credentials& credentials, long long now,
                                                long long skewSeconds) {
    if (Value(members, "app_key") != credentials.appKey) return "unknown app_key";
    const std::string ts = Value(members, "timestamp");
    // Twelve digits at most, and digits alone, keep the atoll below clear of overflow and signs.
    if (ts.empty() || ts.size() > 12) return "timestamp is not a number of seconds";
    for (char c : ts)
        if (c < '0' || c > '9') return "timestamp is not a number of seconds";
    const long long t = std::atoll(ts.c_str());
    // Both ends are allowed: with now 1000 and a skew of 300, 700 to 1300 pass.
    if (t < now - skewSeconds || t > now + skewSeconds) return "timestamp is too far from the centre's clock";
    const std::string nonce = Value(members, "nonce");
    if (nonce.size() < 7 || nonce.size() > 19) return "nonce is not 7 to 19 characters long";
    for (char c : nonce)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return "nonce holds a character outside 0-9 a-z";
    // The signature cannot cover itself, so it is taken out before the rest is signed.
    Members unsigned_;
    std::string given;
    for (const auto& m : members) {
        if (m.first == "signature") given = m.second;
        else unsigned_.push_back(m);
    }
    if (given != Signature::Of(unsigned_, credentials.appSecret)) return "bad signature";
    return std::nullopt;
}

std::string RequestCheck::Value(const Members& members, const std::string& name) {
    for (const auto& [n, v] : members)
        if (n == name) return v;
    return "";
}

} // namespace paycentre
