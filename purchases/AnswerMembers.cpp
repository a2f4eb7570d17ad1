// AnswerMembers: tolerant, never-throwing reads of answer members.
#include "purchases/AnswerMembers.h"

#include <charconv>

namespace {

// Reads values out of a JSON answer and gives nothing, rather than an exception, when a member is
// missing or of the wrong kind. ParseObject makes the root; Text and Integer look a member up
// through Find, one level deep or two when a second name is given. Find's pointer refers into
// root, so both copy the value out before returning.
const nlohmann::json* Find(const nlohmann::json& root, const char* first, const char* second) {
    if (!root.is_object()) return nullptr;
    const auto a = root.find(first);
    if (a == root.end()) return nullptr;
    if (!second) return &*a;
    if (!a->is_object()) return nullptr;
    const auto b = a->find(second);
    return b == a->end() ? nullptr : &*b;
}

} // namespace

std::optional<nlohmann::json> AnswerMembers::ParseObject(const std::string& body) {
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
    nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    return root;
}

std::optional<std::string> AnswerMembers::Text(const nlohmann::json& root, const char* first, const char* second) {
    const nlohmann::json* node = Find(root, first, second);
    if (!node) return std::nullopt;
    if (node->is_string()) return node->get<std::string>();
    // Tested first because is_number_integer is also true for unsigned values, and those above
    // INT64_MAX would not survive the signed read.
    if (node->is_number_unsigned()) return std::to_string(node->get<uint64_t>());
    if (node->is_number_integer()) return std::to_string(node->get<int64_t>());
    return std::nullopt;
}

std::optional<int64_t> AnswerMembers::Integer(const nlohmann::json& root, const char* first, const char* second) {
    const nlohmann::json* node = Find(root, first, second);
    if (!node) return std::nullopt;
    if (node->is_number_unsigned()) {
        const uint64_t v = node->get<uint64_t>();
        // 9223372036854775808, one above the maximum, gives nothing instead of wrapping to a
        // negative number.
        if (v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    if (node->is_number_integer()) return node->get<int64_t>();
    if (!node->is_string()) return std::nullopt;
    const std::string& text = node->get_ref<const std::string&>();
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes "-" but not "+"
    int64_t value = 0;
    const auto [last, error] = std::from_chars(begin, end, value);
    // The whole text must be a number: "42" gives 42, while "42a", "4.2", an empty string and a
    // value out of range give nothing.
    if (error != std::errc() || last != end || begin == end) return std::nullopt;
    return value;
}

bool AnswerMembers::Accepted(const nlohmann::json& root) {
    // Text turns a number into digits, so both 1 and "1" are accepted; true and 1.0 are not.
    const auto status = Text(root, "status");
    return status && *status == "1";
}
