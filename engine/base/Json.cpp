// Reading and writing JSON text safely: the nesting check before parsing, and a writer that never aborts.
#include "engine/base/Json.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// "line 3, column 7: syntax error while parsing value - invalid literal" from the library's message,
/// without its tag and without the "; last read: '...'" that would quote the text.
std::string Where(const std::string& message) {
    std::string out = message;
    const size_t at = out.find(" at line ");
    if (at != std::string::npos) out = out.substr(at + 4);
    const size_t read = out.find("; last read");
    if (read != std::string::npos) out.resize(read);
    const size_t tag = out.find("] ");
    if (tag != std::string::npos) out = out.substr(tag + 2);
    return out;
}

} // namespace

bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what, std::string& error) {
    const auto fail = [&](const std::string& reason) {
        error = what.empty() ? reason : fmt::format("{}: {}", what, reason);
        return std::nullopt;
    };
    if (!JsonDepthWithin(text, kMaxJsonDepth))
        return fail(fmt::format("nested more than {} levels deep", kMaxJsonDepth));
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::exception& e) {
        return fail("truncated or malformed JSON at " + Where(e.what()));
    }
}

std::string JsonText(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace engine
