// Reading the centre's answers: numbers or text, missing members, bodies that are not JSON.
#include "purchases/CreateAnswer.h"
#include "purchases/StatusAnswer.h"

#include <gtest/gtest.h>

namespace {

// The outer status is judged first: 0 is a refusal even with complete page data, and 2 is one
// without any data. It may be the number 1 or the text "1", but 1.0 is malformed because it is not
// an integer.
TEST(CreateAnswer, EveryBodyHasAMeaning) {
    using K = CreateAnswer::Kind;
    const struct {
        const char* body;
        K kind;
    } cases[] = {
        {R"({"status":"1","data":{"step":"webview","order_no":"P1","url":"https://c/pay/P1"}})", K::WebView},
        {R"({"status":1,"data":{"step":"webview","order_no":77,"url":"https://c/pay/77"}})", K::WebView},
        {R"({"status":"1","data":{"step":"3ds"}})", K::NoPage},
        {R"({"status":"1","data":{"step":""}})", K::NoPage},
        {R"({"status":"0","data":{"step":"webview","order_no":"P1","url":"u"}})", K::Refused},
        {R"({"status":2})", K::Refused},
        {R"({"status":"1"})", K::Malformed},
        {R"({"status":"1","data":"webview"})", K::Malformed},
        {R"({"status":"1","data":{"step":"webview","url":"u"}})", K::Malformed},
        {R"({"status":"1","data":{"step":"webview","order_no":"P1"}})", K::Malformed},
        {R"({"status":"1","data":{"step":"webview","order_no":"","url":"u"}})", K::Malformed},
        {R"({"status":1.0,"data":{"step":"webview","order_no":"P1","url":"u"}})", K::Malformed},
        {R"({"data":{"step":"webview","order_no":"P1","url":"u"}})", K::Malformed},
        {"<html>502 Bad Gateway</html>", K::Malformed},
        {"", K::Malformed},
        {"[1]", K::Malformed},
        {R"({"status":"1","data":{"step":"webview")", K::Malformed},
    };
    // After an accepted status the step decides. Anything other than "webview", even an empty
    // text, means there is no page, and the order number and address are not required. With
    // "webview" both must be there, and an empty order number counts as missing.
    for (const auto& c : cases) EXPECT_EQ(CreateAnswer::Read(c.body).kind, c.kind) << c.body;
    // The table compares kinds alone, so this reads the values too: the numeric order number 77
    // has to come out as the text "77".
    const auto answer = CreateAnswer::Read(R"({"status":1,"data":{"step":"webview","order_no":77,"url":"https://c/p"}})");
    EXPECT_EQ(answer.orderNo, "77");
    EXPECT_EQ(answer.url, "https://c/p");
}

TEST(StatusAnswer, EveryBodyHasAMeaning) {
    using K = StatusAnswer::Kind;
    // The inner status 3 is paid, 1 and below is pending, negatives included, and 2 or anything
    // above 3 is failed. The outer status still comes first, so a refused answer with a 3 inside
    // is not a payment.
    const struct {
        const char* body;
        K kind;
    } cases[] = {
        {R"({"status":"1","data":{"status":3}})", K::Paid},
        {R"({"status":1,"data":{"status":"3"}})", K::Paid},
        {R"({"status":"1","data":{"status":"+3"}})", K::Paid},
        {R"({"status":"1","data":{"status":0}})", K::Pending},
        {R"({"status":"1","data":{"status":1}})", K::Pending},
        {R"({"status":"1","data":{"status":-4}})", K::Pending},
        {R"({"status":"1","data":{"status":"-1"}})", K::Pending},
        {R"({"status":"1","data":{"status":2}})", K::Failed},
        {R"({"status":"1","data":{"status":4}})", K::Failed},
        {R"({"status":"1","data":{"status":"99"}})", K::Failed},
        {R"({"status":"0","data":{"status":3}})", K::Refused},
        {R"({"status":"1","data":{"status":3.0}})", K::Malformed},
        {R"({"status":"1","data":{"status":"3x"}})", K::Malformed},
        {R"({"status":"1","data":{"status":""}})", K::Malformed},
        {R"({"status":"1","data":{"status":true}})", K::Malformed},
        {R"({"status":"1","data":{"status":99999999999999999999}})", K::Malformed},
        {R"({"status":"1","data":{}})", K::Malformed},
        {R"({"status":"1"})", K::Malformed},
        {"not json", K::Malformed},
    };
    // Text counts when all of it is a whole number: "+3" is paid, but "3x" and an empty text are
    // malformed. So are 3.0, true and the twenty-digit number, which does not fit a 64-bit
    // integer.
    for (const auto& c : cases) EXPECT_EQ(StatusAnswer::Read(c.body).kind, c.kind) << c.body;
}

} // namespace
