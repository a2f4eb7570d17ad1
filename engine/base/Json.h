// Reading and writing JSON text safely: a nesting limit on every read, no abort on bytes that are not UTF-8.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The deepest nesting of arrays and objects a JSON text may have. Our files nest a handful of levels;
/// the limit keeps a hostile file from exhausting the stack of everything that walks the tree.
inline constexpr int kMaxJsonDepth = 256;

/// Parses `text` into a tree. On failure returns nothing and sets `error` to "<what>: <reason>" (just
/// the reason when `what` is empty). The reason gives the line and column of a syntax error but never
/// quotes the text, which may hold a secret or bytes that are not UTF-8. Never throws.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string_view what, std::string& error);

/// Compact JSON text of `value`. Bytes of strings that are not UTF-8 become U+FFFD instead of aborting.
std::string JsonText(const nlohmann::ordered_json& value);

/// True when `text` nests arrays and objects no deeper than `maxDepth` (strings are skipped).
bool JsonDepthWithin(std::string_view text, int maxDepth);

} // namespace engine
