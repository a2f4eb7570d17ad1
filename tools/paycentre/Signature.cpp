// Signature: Base64, MD5 and the sorted signature text, over OpenSSL.
#include "tools/paycentre/Signature.h"

#include <openssl/evp.h>

#include <algorithm>

namespace paycentre {

// Computes the signature RequestCheck compares with the one a request carries. Of builds a text
// from the sorted members with Base64, appends the secret and hashes the whole with Md5Hex.
std::string Signature::Base64(const std::string& bytes) {
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // writes: 5 bytes need 4 * 2 + 1 = 9. The returned length, 8, leaves the NUL out, hence the
    // resize.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Signature::Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string Signature::Of(const std::vector<std::pair<std::string, std::string>>& members, const std::string& secret) {
    std::vector<std::pair<std::string, std::string>> sorted = members;
    // std::string compares by unsigned bytes, which for these ASCII names is the UTF-16 ordinal order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    // Members b="" and a="1" give "YQ==MQ==&Yg==&": a comes first, and b adds its name alone. The
    // secret follows as plain bytes.
    for (const auto& [name, value] : sorted) {
        text += Base64(name);
        if (!value.empty()) text += Base64(value);
        text += '&';
    }
    return Md5Hex(text + secret);
}

} // namespace paycentre
