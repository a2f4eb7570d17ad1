// DumpPath: dotted paths into a JSON dump ("position.x", "log.0.text") and the comparison `expect` makes.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// How `expect PATH == VALUE` reads its two sides.
class DumpPath {
public:
    /// The value at the dotted path: object members by name, array elements by index; nullptr when absent.
    /// An empty path is the whole document.
    static const nlohmann::ordered_json* Find(const nlohmann::ordered_json& document, const std::string& path);
    /// The text as a JSON literal (3, 1.5, true, null, "a b", [1,2]), or else the bare text as a string.
    static nlohmann::ordered_json ParseValue(const std::string& text);
    /// True when the values are equal; numbers compare by value, within a millionth of their size.
    static bool Matches(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected);
};

} // namespace engine
