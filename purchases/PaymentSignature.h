// PaymentSignature: MD5, Base64 and the request signature the payment centre checks.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// The signature of a request object: the members sorted by name, each as Base64 of its name and (when
/// not empty) Base64 of its value followed by "&", then the app secret; MD5 of that text in lower-case hex.
class PaymentSignature {
public:
    /// MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(const std::string& content);
    /// Standard Base64 (RFC 4648 alphabet, "=" fill, no line breaks) of the bytes.
    static std::string Base64(const std::string& bytes);
    /// The text that is hashed: every member except "signature" in ordinal name order, then the secret.
    /// Values are taken as the raw strings the object holds, not as JSON text.
    static std::string SignatureText(const nlohmann::ordered_json& request, const std::string& appSecret);
    /// Adds (or replaces, as the last member) "signature" with the MD5 of the signature text.
    static void AddSignature(nlohmann::ordered_json& request, const std::string& appSecret);
};
