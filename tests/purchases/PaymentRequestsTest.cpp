// The requests to the payment centre byte by byte, with signatures worked out apart from the code.
#include "purchases/PaymentRequests.h"
#include "purchases/PaymentSignature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixed inputs; the expected signatures were computed with the shell: every name and non-empty value through
// `printf %s ... | base64 -w0`, joined as the signature rule says, the secret appended, then `md5sum`.
constexpr int32_t kTimestamp = 1767225600;
// The nonce, the key and the secret all enter the expected signatures, so changing one character
// here means working those out again.
constexpr const char* kNonce = "k3x9q2mz7ab";
constexpr const char* kKey = "yO1gVhjX2f73Zbln";
constexpr int32_t kLocalId = 1767225000;
constexpr const char* kSecret = "sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ";

// The whole text is compared, so the order of the members counts, and so does the form of the
// numbers: they go out as JSON strings, the amount 5 as "5".
TEST(PaymentRequests, PayPageCreateIsByteExact) {
    const auto request = PaymentRequests::PayPageCreate(PaymentRequests::BaseJsonData(kTimestamp, kNonce, kKey, kLocalId),
                                                        "1767225601234000042", 5, kSecret);
    EXPECT_EQ(PaymentRequests::Body(request),
              R"({"timestamp":"1767225600","nonce":"k3x9q2mz7ab","app_key":"yO8oXxfX1w25Kobh","app_user_id":"1767225000",)"
              R"("app_order_id":"1767225601234000042","amount":"5","callback_url":"http://",)"
              R"("signature":"27b0cd5ec43ed097d862a5071b81f2e0"})");
    // The text that gets hashed. Its fields are sorted by name, unlike the body above, which keeps
    // the order in which they were added. Name and value are encoded separately and joined without
    // a separator, each pair ends in "&", and the secret follows the last "&" unencoded.
    EXPECT_EQ(PaymentSignature::SignatureText(request, kSecret),
              "YW1vdW50NQ==&YXBwX2tleQ==eU84b1h4ZlgxdzI1S29iaA==&YXBwX29yZGVyX2lkMTc2NzIyNTYwMTIzNDAwMDA0Mg==&"
              "YXBwX3VzZXJfaWQ=MTc2NzIyNTAwMA==&Y2FsbGJhY2tfdXJsaHR0cDovLw==&bm9uY2U=azN4OXEybXo3YWI=&"
              "dGltZXN0YW1wMTc2NzIyNTYwMA==&sZ70d7ChS94QJiF1VIGnxREJ7OPcCQLQ");
}

TEST(PaymentRequests, StatusQueryIsByteExactInBodyAndQueryString) {
    const struct {
        int32_t localId;
        const char* orderNo;
        const char* signature;
        const char* query;
    } cases[] = {
        {kLocalId, "P20260101000042", "04330e9bf294b4ab1138e335ba97b47f",
         "timestamp=1767225600&nonce=k3x9q2mz7ab&app_key=yO1gVhjX2f73Zbln&app_user_id=1767225000&"
         "order_no=P20260101000042&signature=04330e9bf294b4ab1138e335ba97b47f"},
        // An empty value still counts with its name; a player without a local id is user 0.
        {0, "", "561fd0ce75cd46997ff59adf5b24eb8c",
         "timestamp=1767225600&nonce=k3x9q2mz7ab&app_key=yO1gVhjX2f73Zbln&app_user_id=0&order_no=&"
         "signature=561fd0ce75cd46997ff59adf5b24eb8c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderNo);
        const auto request =
            PaymentRequests::StatusQuery(PaymentRequests::BaseJsonData(kTimestamp, kNonce, kKey, c.localId), c.orderNo, kSecret);
        // Checked apart from the query string, so a failure tells whether the signing or the
        // joining of the fields went wrong.
        EXPECT_EQ(request["signature"], c.signature);
        // With nullptr as the encoder the values are written as they are. The fields keep the
        // order in which they were added, and the empty order number still appears as
        // "order_no=&".
        EXPECT_EQ(PaymentRequests::QueryString(request, nullptr), c.query);
    }
}

TEST(PaymentRequests, QueryValuesAreEncodedButTheSignatureIsOverRawValues) {
    // The order number holds a space and an "&", which would split the query string if it were
    // written raw.
    const auto plain = PaymentRequests::StatusQuery(PaymentRequests::BaseJsonData(kTimestamp, kNonce, kKey, kLocalId),
                                                    "A B&c", kSecret);
    // This stand-alone encoder handles just the two characters that matter here, turning "A B&c"
    // into "A%20B%26c".
    const auto query = PaymentRequests::QueryString(plain, [](const std::string& v) {
        std::string out;
        for (char ch : v) out += ch == ' ' ? std::string("%20") : ch == '&' ? std::string("%26") : std::string(1, ch);
        return out;
    });
    EXPECT_NE(query.find("&order_no=A%20B%26c&"), std::string::npos) << query;
    // Encoding applies to the text being built; the request itself keeps the raw value.
    EXPECT_EQ(plain["order_no"], "A B&c");
    // The signature text contains the Base64 form of the raw order number, so the signature does
    // not change with the way the query is escaped.
    EXPECT_EQ(PaymentSignature::SignatureText(plain, "").find(PaymentSignature::Base64("A B&c")) != std::string::npos, true);
}

// The names of a signature text in the order they were hashed.
std::vector<std::string> SignedNames(const std::vector<std::string>& insertionOrder) {
    // An ordered object keeps the order of insertion, so any sorting seen in the result was done
    // by SignatureText.
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    // An empty value adds nothing after its name, which leaves each piece as the Base64 form of
    // the name alone and lets it be matched below.
    for (const std::string& name : insertionOrder) request[name] = "";
    const std::string text = PaymentSignature::SignatureText(request, "");
    std::vector<std::string> names;
    size_t start = 0;
    // Each pair ends in "&", so the search walks from one to the next. The secret is empty here,
    // so nothing is left over after the last one. Base64 has no "&" in its alphabet, so a piece is
    // never cut in two.
    for (size_t amp; (amp = text.find('&', start)) != std::string::npos; start = amp + 1) {
        const std::string piece = text.substr(start, amp - start);
        for (const std::string& name : insertionOrder)
            if (PaymentSignature::Base64(name) == piece) names.push_back(name);
    }
    return names;
}

TEST(PaymentSignature, NamesAreSortedOrdinally) {
    const struct {
        std::vector<std::string> added;
        std::vector<std::string> signedOrder;
    } cases[] = {
        {{"timestamp", "nonce", "app_key", "app_user_id", "app_order_id", "amount", "callback_url"},
         {"amount", "app_key", "app_order_id", "app_user_id", "callback_url", "nonce", "timestamp"}},
        {{"timestamp", "nonce", "app_key", "app_user_id", "app_order_id", "amount", "card_number", "country", "cvc",
          "year", "month", "first_name", "last_name", "email", "callback_url"},
         {"amount", "app_key", "app_order_id", "app_user_id", "callback_url", "card_number", "country", "cvc", "email",
          "first_name", "last_name", "month", "nonce", "timestamp", "year"}},
        {{"timestamp", "nonce", "app_key", "app_user_id", "order_no"},
         {"app_key", "app_user_id", "nonce", "order_no", "timestamp"}},
        // Upper case before "_" before lower case: byte order, not a locale's.
        {{"b", "B", "_", "a"}, {"B", "_", "a", "b"}},
    };
    // Whole lists are compared, so a name that is missing or signed twice fails as well as one out
    // of place.
    for (const auto& c : cases) EXPECT_EQ(SignedNames(c.added), c.signedOrder);
}

TEST(PaymentSignature, Md5AndBase64MatchKnownValues) {
    EXPECT_EQ(PaymentSignature::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PaymentSignature::GetMD5Hash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // One, two and three input bytes give two, one and no padding signs. The last input is five
    // bytes of UTF-8 and is encoded byte by byte, giving eight characters with one padding sign.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xc3\xa9t\xc3\xa9", "w6l0w6k="}};
    for (const auto& c : cases) EXPECT_EQ(PaymentSignature::Base64(c.in), c.out);
}

TEST(PaymentSignature, SigningTwiceKeepsOneSignatureLast) {
    auto request = PaymentRequests::BaseJsonData(kTimestamp, kNonce, kKey, kLocalId);
    PaymentSignature::AddSignature(request, kSecret);
    const std::string first = request["signature"];
    // The request already carries a signature at this point. Getting the same value again shows
    // that the old signature is left out of the text being signed.
    PaymentSignature::AddSignature(request, kSecret);
    EXPECT_EQ(request["signature"], first);
    // Four base fields and one signature; a second signature entry would make six.
    EXPECT_EQ(request.size(), 5u);
    EXPECT_EQ(request.items().begin().key(), "timestamp");
    // Stepping back from end() reaches the last member, since the object keeps insertion order.
    EXPECT_EQ((--request.end()).key(), "signature");
}

TEST(PaymentRequests, BodyNeverStopsOnBytesThatAreNotUtf8) {
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, and the JSON library's strict dump would
    // throw on them. Each one is expected to become the replacement character U+FFFD, three bytes
    // in UTF-8, so two bad bytes give two of them.
    auto request = PaymentRequests::BaseJsonData(kTimestamp, "\xff\xfe", kKey, kLocalId);
    EXPECT_NE(PaymentRequests::Body(request).find("\"nonce\":\"\xef\xbf\xbd\xef\xbf\xbd\""), std::string::npos);
}

} // namespace
