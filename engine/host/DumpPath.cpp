// DumpPath: walking dotted paths and comparing dumped values.
#include "engine/host/DumpPath.h"

#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

// The result points into `document`, so it is valid only while that document lives unchanged.
const nlohmann::ordered_json* DumpPath::Find(const nlohmann::ordered_json& document, const std::string& path) {
    const nlohmann::ordered_json* at = &document;
    size_t start = 0;
    // `start` may equal the size, so a trailing dot still yields one last empty segment: "log."
    // looks up "log", then "" inside it.
    while (!path.empty() && start <= path.size()) {
        const size_t dot = path.find('.', start);
        const std::string segment = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (at->is_object()) {
            auto it = at->find(segment);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            size_t index = 0;
            auto res = std::from_chars(segment.data(), segment.data() + segment.size(), index);
            // The whole segment must be a number within the array: "1x" stops early, "-1" does not
            // parse as unsigned, and "3" fails on three elements.
            if (segment.empty() || res.ec != std::errc() || res.ptr != segment.data() + segment.size() || index >= at->size())
                return nullptr;
            at = &(*at)[index];
        } else {
            // The path goes on below a plain value, as "time.x" does when "time" is a number.
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

nlohmann::ordered_json DumpPath::ParseValue(const std::string& text) {
    std::string error;
    std::optional<nlohmann::ordered_json> v = ParseJson(text, "", error);
    // Text that is not JSON is taken as a bare string, so Main needs no quotes, but the string "3"
    // does, or it reads as a number.
    if (!v) return text;
    return std::move(*v);
}

bool DumpPath::Matches(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double e = expected.get<double>();
        // The 1.0 makes the tolerance absolute for small values: 0 matches 0.0000005, while a
        // million matches a million and a half. Numbers inside arrays and objects do not come here
        // and must be equal exactly.
        return std::fabs(a - e) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(e)});
    }
    return actual == expected;
}

} // namespace engine
