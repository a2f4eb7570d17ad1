// The card create request: member order, empty members sent as "", and a signature worked out by hand.
#include "purchases/PaymentRequests.h"
#include "purchases/PaymentSignature.h"

#include <gtest/gtest.h>

namespace {

// The signature below was worked out outside the code, with base64 and md5sum in a shell, from these values.
TEST(CardRequest, CardCreateIsByteExactAndSignedAsWorkedOutByHand) {
    PaymentRequests::CardDetails card;
    card.cardNumber = "4242424242424242";
    card.cvc = "123";
    card.year = "2030";
    card.month = "12";
    card.firstName = "Ann";
    // last name and e-mail left empty: sent as "" and signed by their names alone
    auto request = PaymentRequests::CardCreate(
        PaymentRequests::BaseJsonData(1700000000, "abc1234", "yO8oXxfX1w25Kobh", 1699999999),
        "20301231-235959-1234567-1699999999", 10, card);
    PaymentSignature::AddSignature(request, "sZ77d4ZaS82ZRbF8PQQlvFMO9NYoQOKM");
    EXPECT_EQ(PaymentRequests::Body(request),
              R"({"timestamp":"1700000000","nonce":"abc1234","app_key":"yO8oXxfX1w25Kobh","app_user_id":"1699999999",)"
              R"("app_order_id":"20301231-235959-1234567-1699999999","amount":"10","card_number":"4242424242424242",)"
              R"("country":"US","cvc":"123","year":"2030","month":"12","first_name":"Ann","last_name":"","email":"",)"
              R"("callback_url":"http://127.0.0.1","signature":"6ad77ffaa2c66710fd4a408f451ee7f6"})");
}

} // namespace
