// PaymentSignature: OpenSSL's MD5 and Base64 under the signature rule.
#include "purchases/PaymentSignature.h"

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

std::string PaymentSignature::GetMD5Hash(const std::string& content) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(content.data(), content.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

std::string PaymentSignature::Base64(const std::string& bytes) {
    // EVP_EncodeBlock writes 4 characters for every started 3 bytes, plus a terminating zero.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

std::string PaymentSignature::SignatureText(const nlohmann::ordered_json& request, const std::string& appSecret) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.items())
        if (name != "signature") names.push_back(name);
    // Byte order of UTF-8 names; it equals the UTF-16 code-unit order the centre uses for every name below
    // U+E000, which covers all the ASCII names the requests have.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) {
        text += Base64(name);
        const auto& value = request.at(name);
        const std::string raw = value.is_string() ? value.get<std::string>() : value.dump();
        if (!raw.empty()) text += Base64(raw);
        text += '&';
    }
    text += appSecret;
    return text;
}

void PaymentSignature::AddSignature(nlohmann::ordered_json& request, const std::string& appSecret) {
    const std::string signature = GetMD5Hash(SignatureText(request, appSecret));
    // Erased first, so the signature is always the last member even when signing twice.
    request.erase("signature");
    request["signature"] = signature;
}
