// Url: percent-encoding of query values, decoding, and resolving the addresses pages link to.
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

// Checks Url's string functions on tables and single values, without a network. Encode and Decode
// are tied together by a round trip over all 256 byte values, and Query has to apply the same
// encoding to its pairs. The table loops print the input of a failed row, so it can be found
// without a debugger.
struct EncodeCase {
    const char* plain;
    const char* encoded;
};

TEST(UrlTest, EncodesEveryByteOutsideTheUnreservedSet) {
    const EncodeCase cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"PC 12+&=%", "PC%2012%2B%26%3D%25"},
        {"a/b?c#d", "a%2Fb%3Fc%23d"},
        {"\xc3\xbc", "%C3%BC"}, // UTF-8 bytes each encoded, upper-case hex
        {"", ""},
    };
    for (const EncodeCase& c : cases) EXPECT_EQ(engine::Url::Encode(c.plain), c.encoded) << c.plain;
    // The length of 3 keeps the NUL inside the string; built from the bare literal it would end
    // after "a".
    EXPECT_EQ(engine::Url::Encode(std::string("a\0b", 3)), "a%00b");
    // Where char is signed, bytes from 0x80 up are negative, and each must still give two hex
    // digits.
    EXPECT_EQ(engine::Url::Encode(std::string("\x7f\x80\xff")), "%7F%80%FF");
}

TEST(UrlTest, DecodingUndoesEncodingAndKeepsBrokenSequences) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(engine::Url::Decode(engine::Url::Encode(all)), all);
    EXPECT_EQ(engine::Url::Decode("100%"), "100%");
    EXPECT_EQ(engine::Url::Decode("%zz%4"), "%zz%4");
    EXPECT_EQ(engine::Url::Decode("a+b"), "a+b");
    EXPECT_EQ(engine::Url::Decode("a+b", true), "a b");
}

TEST(UrlTest, QueryEncodesNamesAndValuesInOrder) {
    EXPECT_EQ(engine::Url::Query({{"order_no", "PC 1&2"}, {"nonce", "abc"}, {"e", ""}}), "order_no=PC%201%262&nonce=abc&e=");
    EXPECT_EQ(engine::Url::Query({}), "");
}

struct ResolveCase {
    const char* base;
    const char* reference;
    const char* resolved;
};

TEST(UrlTest, ResolvesReferencesAgainstTheirPage) {
    // Third row, traced: /a/b/c loses its last segment, ".." then removes b, and d?x=1 lands in
    // /a/. Steps above the root are dropped, so /../../c gives /c.
    const ResolveCase cases[] = {
        {"https://h:1/pay?order_no=1", "/pay/confirm", "https://h:1/pay/confirm"},
        {"https://h:1/a/b/c?q", "d", "https://h:1/a/b/d"},
        {"https://h:1/a/b/c", "../d?x=1", "https://h:1/a/d?x=1"},
        {"https://h:1/a/b/c", "./d/./e", "https://h:1/a/b/d/e"},
        {"https://h:1/a", "?x=2", "https://h:1/a?x=2"},
        {"https://h:1", "?x=2", "https://h:1/?x=2"},
        {"https://h:1/a#top", "#end", "https://h:1/a#end"},
        {"https://h:1/a", "//other/b", "https://other/b"},
        {"https://h:1/a", "http://x/y", "http://x/y"},
        {"https://h:1/a", "", "https://h:1/a"},
        {"https://h:1/a/b", "/../../c", "https://h:1/c"},
    };
    for (const ResolveCase& c : cases)
        EXPECT_EQ(engine::Url::Resolve(c.base, c.reference), c.resolved) << c.base << " + " << c.reference;
}

TEST(UrlTest, SchemeAndHost) {
    EXPECT_EQ(engine::Url::Scheme("HTTPS://Example/x"), "https");
    EXPECT_EQ(engine::Url::Scheme("/relative"), "");
    EXPECT_EQ(engine::Url::Host("https://127.0.0.1:8443/api"), "127.0.0.1");
    // User info and the brackets go, and the colons inside the address are not taken for the start
    // of a port.
    EXPECT_EQ(engine::Url::Host("https://user@[::1]:9/x"), "::1");
    EXPECT_EQ(engine::Url::Host("https://localhost?x"), "localhost");
    EXPECT_EQ(engine::Url::Host("mailto:a@b"), "");
}

} // namespace
