// Signature: Base64 and MD5 against published vectors, and one signature worked out by hand.
#include "tools/paycentre/Signature.h"

#include <gtest/gtest.h>

namespace {

TEST(SignatureTest, Base64MatchesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) EXPECT_EQ(paycentre::Signature::Base64(plain), encoded) << plain;
}

TEST(SignatureTest, Md5IsLowerCaseHex) {
    EXPECT_EQ(paycentre::Signature::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(paycentre::Signature::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Worked out apart from this code: names sorted by bytes ("amount" first, "app_key" before "app_order_id"),
// an empty value contributing only its name and "&", the secret after the last "&".
TEST(SignatureTest, SignsTheSortedMembersWithTheSecret) {
    const std::vector<std::pair<std::string, std::string>> members = {
        {"timestamp", "1700000000"},       {"nonce", "abc1234"},  {"app_key", "yO8oXxfX1w25Kobh"},
        {"app_user_id", "1699999999"},     {"app_order_id", "1700000000123"}, {"amount", "5"},
        {"callback_url", "http://"},       {"email", ""},
    };
    EXPECT_EQ(paycentre::Signature::Of(members, "sZ77d4ZaS82ZRbF8PQQlvFMO9NYoQOKM"), "3d7d0b3e7a79b3656c7b77333cdc0412");
}

} // namespace
