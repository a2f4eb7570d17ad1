// AnswerMembers: reading the members of a payment-centre answer that may come as a number or as text.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

/// How answers are read: a member's text is a string's own text or an integer's decimal form; an integer is
/// a JSON integer or a string of decimal digits with an optional sign. Anything else reads as absent.
class AnswerMembers {
public:
    /// Parses the body; nullopt unless it is a JSON object.
    static std::optional<nlohmann::json> ParseObject(const std::string& body);
    /// The member at `path` ("data", "step") as text; nullopt when missing or neither string nor integer.
    static std::optional<std::string> Text(const nlohmann::json& root, const char* first, const char* second = nullptr);
    /// The member as an integer; nullopt when missing or not an integer (3.5, "3x", "", true).
    static std::optional<int64_t> Integer(const nlohmann::json& root, const char* first, const char* second = nullptr);
    /// True when the answer's "status" reads as the text "1".
    static bool Accepted(const nlohmann::json& root);
};
