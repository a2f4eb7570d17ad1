// RequestCheck: the content type, member lists and signed values the centre accepts or refuses.
#include "tools/paycentre/RequestCheck.h"

#include "tools/paycentre/Signature.h"

#include <gtest/gtest.h>

namespace {

using paycentre::Members;
using paycentre::RequestCheck;

TEST(RequestCheckTest, ContentTypeNeedsJsonAndUtf8) {
    // The check returns a reason when it refuses and nothing when it accepts, hence the negation
    // below. Letter case, spaces and further parameters do not matter, but the type must match in
    // full: "application/jsonx" fails.
    const std::pair<const char*, bool> cases[] = {
        {"application/json;charset=utf-8", true}, {"Application/JSON; Charset=UTF-8", true},
        {"application/json; foo=bar; charset=utf-8", true}, {"application/json", false},
        {"text/plain;charset=utf-8", false}, {"application/json;charset=latin1", false}, {"", false},
        {"application/jsonx;charset=utf-8", false},
    };
    for (const auto& [header, ok] : cases) EXPECT_EQ(!RequestCheck::ContentType(header).has_value(), ok) << header;
}

TEST(RequestCheckTest, JsonBodiesMustBeObjectsOfStrings) {
    Members m;
    EXPECT_FALSE(RequestCheck::JsonMembers(R"({"b":"1","a":""})", m));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].first, "b") << "members keep their order";
    for (const char* bad : {R"({"a":1})", R"({"a":null})", R"({"a":{"b":"c"}})", "[]", "not json", R"("a")"})
        EXPECT_TRUE(RequestCheck::JsonMembers(bad, m).has_value()) << bad;
}

TEST(RequestCheckTest, QueriesAreSplitAndDecoded) {
    Members m;
    // The query is split before it is decoded: %26 and %3D turn into "&" and "=" inside the value
    // and do not start a new member. An empty value as in "e=" is fine, while a name without "="
    // is refused.
    ASSERT_FALSE(RequestCheck::QueryMembers("a=1&order_no=PC%20x%2B%26%3D%25&e=", m));
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].second, "PC x+&=%");
    EXPECT_EQ(m[2].second, "");
    // The last two have an escape cut short and one with digits that are not hexadecimal.
    for (const char* bad : {"", "a", "a=1&b", "a=%2", "a=%zz"}) EXPECT_TRUE(RequestCheck::QueryMembers(bad, m)) << bad;
}

TEST(RequestCheckTest, MembersMustComeExactlyInOrder) {
    const std::vector<std::string> expected = {"a", "b", "c"};
    EXPECT_FALSE(RequestCheck::Order({{"a", ""}, {"b", ""}, {"c", ""}}, expected));
    EXPECT_TRUE(RequestCheck::Order({{"b", ""}, {"a", ""}, {"c", ""}}, expected));
    EXPECT_TRUE(RequestCheck::Order({{"a", ""}, {"b", ""}}, expected));
    EXPECT_TRUE(RequestCheck::Order({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}, expected));
}

struct SignedCase {
    const char* name;
    const char* key;
    // Seconds added to the fixed current time, negative for a request from the past.
    long long timestampOffset;
    const char* nonce;
    bool tamper;
    bool ok;
};

TEST(RequestCheckTest, KeyTimestampNonceAndSignature) {
    const paycentre::Credentials creds{"yO1gVhjX2f73Zbln", "sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ"};
    // The time is passed in, so the limits can be tested without a clock: 299 seconds behind
    // passes, 301 behind or ahead is refused. The nonces test lengths the same way: 7 and 19
    // characters pass, 6 and 20 do not.
    const long long now = 1700000000;
    const SignedCase cases[] = {
        {"good", "yO1gVhjX2f73Zbln", 0, "abc1234", false, true},
        {"clock_a_little_behind", "yO1gVhjX2f73Zbln", -299, "0123456789abcdefghi", false, true},
        {"wrong_key", "yO8oXxfX1w25Kobx", 0, "abc1234", false, false},
        {"too_old", "yO1gVhjX2f73Zbln", -301, "abc1234", false, false},
        {"from_the_future", "yO1gVhjX2f73Zbln", 301, "abc1234", false, false},
        {"nonce_too_short", "yO1gVhjX2f73Zbln", 0, "abc123", false, false},
        {"nonce_too_long", "yO1gVhjX2f73Zbln", 0, "0123456789abcdefghij", false, false},
        {"nonce_upper_case", "yO1gVhjX2f73Zbln", 0, "abC1234", false, false},
        {"tampered_after_signing", "yO1gVhjX2f73Zbln", 0, "abc1234", true, false},
    };
    for (const SignedCase& c : cases) {
        Members m = {{"timestamp", std::to_string(now + c.timestampOffset)}, {"nonce", c.nonce}, {"app_key", c.key},
                     {"app_user_id", "7"}, {"order_no", "PC1"}};
        // The wrong_key case is signed over its own key with the right secret, so its signature
        // fits and only the key can be refused.
        m.emplace_back("signature", paycentre::Signature::Of(m, creds.appSecret));
        // Index 4 is order_no; the signature behind it still belongs to "PC1".
        if (c.tamper) m[4].second = "PC2";
        EXPECT_EQ(!RequestCheck::Signed(m, creds, now).has_value(), c.ok) << c.name;
    }
}

} // namespace
