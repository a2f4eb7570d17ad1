// Url: percent-encoding, query building and resolving relative addresses.
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Treats addresses as plain text and keeps no state. Scheme, Host and Resolve cut the string at
// offsets found by SchemeLength, and Resolve also uses PathStart and RemoveDots. Encode escapes
// bytes other than letters, digits and "-._~", Decode reverses that, and Query joins encoded
// pairs. Malformed input gives a string, not an error.
bool Unreserved(unsigned char c) {
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    return letterOrDigit || c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Tells Decode to leave the "%" as it stands.
    return -1;
}

/// Length of "scheme:" at the start, or 0 when the text does not start with a scheme.
size_t SchemeLength(const std::string& url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return 0;
    for (size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == ':') return i + 1;
        // A "/" before any colon ends the search, so "a/b:c" counts as relative.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return 0;
    }
    return 0;
}

/// Where the path starts: after "scheme://authority", or after "scheme:" when there is no authority.
size_t PathStart(const std::string& url) {
    const size_t s = SchemeLength(url);
    if (url.compare(s, 2, "//") != 0) return s;
    const size_t end = url.find_first_of("/?#", s + 2);
    return end == std::string::npos ? url.size() : end;
}

/// Removes "." and ".." segments from an absolute path.
std::string RemoveDots(const std::string& path) {
    std::string out;
    size_t i = 0;
    while (i < path.size()) {
        // Starts one further on, to pass the segment's own slash.
        size_t next = path.find('/', i + 1);
        if (next == std::string::npos) next = path.size();
        const std::string seg = path.substr(i, next - i); // with its leading "/"
        if (seg == "/.") {
            if (next == path.size()) out += "/";
        } else if (seg == "/..") {
            // Drops the last segment kept: "/a/b/../c" grows to "/a/b", shrinks to "/a" and ends
            // as "/a/c". At the root there is nothing to drop.
            const size_t cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
            // A closing dot segment names a folder, so "/a/b/.." becomes "/a/".
            if (next == path.size()) out += "/";
        } else {
            out += seg;
        }
        i = next;
    }
    return out.empty() ? "/" : out;
}

} // namespace

std::string Url::Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes above 127 give valid indexes into hex; a space becomes "%20".
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Url::Decode(const std::string& text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must exist; a "%4" at the end is copied unchanged.
        if (c == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // With the loop's own step this passes all three characters, so "%2541" gives
                // "%41" and is not decoded twice.
                i += 2;
                continue;
            }
        }
        // Sees only literal characters, so a plus written as "%2B" stays a plus.
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

std::string Url::Query(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out;
    for (const auto& [name, value] : members) {
        if (!out.empty()) out += '&';
        // Encoding both sides keeps an "&" or "=" inside a value from splitting the query.
        out += Encode(name) + "=" + Encode(value);
    }
    return out;
}

std::string Url::Resolve(const std::string& base, const std::string& reference) {
    if (reference.empty()) return base;
    // A reference with its own scheme is already absolute.
    if (SchemeLength(reference) > 0) return reference;
    const size_t schemeLen = SchemeLength(base);
    if (reference.compare(0, 2, "//") == 0) return base.substr(0, schemeLen) + reference;
    const size_t pathStart = PathStart(base);
    const std::string origin = base.substr(0, pathStart);
    const size_t pathEnd = std::min(base.find_first_of("?#", pathStart), base.size());
    const std::string path = base.substr(pathStart, pathEnd - pathStart);
    // Replaces only the fragment; the base's query stays.
    if (reference[0] == '#') return base.substr(0, std::min(base.find('#'), base.size())) + reference;
    if (reference[0] == '?') return origin + (path.empty() ? "/" : path) + reference;
    // Split the reference's path from its query and fragment before removing dot segments.
    const size_t refPathEnd = std::min(reference.find_first_of("?#"), reference.size());
    std::string refPath = reference.substr(0, refPathEnd);
    const std::string refTail = reference.substr(refPathEnd);
    // References starting with "?" or "#" returned above, so refPath is not empty here.
    if (refPath[0] != '/') {
        const size_t slash = path.rfind('/');
        // Replaces the base's last segment: "/a/b" with "c" gives "/a/c".
        refPath = (slash == std::string::npos ? "/" : path.substr(0, slash + 1)) + refPath;
    }
    // The tail is added last, so dots in a query are left alone.
    return origin + RemoveDots(refPath) + refTail;
}

std::string Url::Scheme(const std::string& url) {
    const size_t n = SchemeLength(url);
    std::string s = n ? url.substr(0, n - 1) : "";
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Url::Host(const std::string& url) {
    const size_t s = SchemeLength(url);
    if (url.compare(s, 2, "//") != 0) return "";
    const size_t start = s + 2;
    const size_t end = std::min(url.find_first_of("/?#", start), url.size());
    std::string authority = url.substr(start, end - start);
    const size_t at = authority.rfind('@');
    // Drops any user part before the host.
    if (at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        // The colons of an IPv6 host are not port marks: "[::1]:80" gives "::1".
        return authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    // Cuts the port, so "h:80" gives "h".
    return authority.substr(0, authority.find(':'));
}

} // namespace engine
