// PaymentRequests: the three requests to the payment centre, built from given values, and their wire forms.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

/// Request objects keep their members in the order they were added and hold only strings. Building is pure:
/// the caller supplies timestamp, nonce, key, local id and order id, so a request can be checked byte by byte.
class PaymentRequests {
public:
    /// Path of the pay-page create request.
    static constexpr const char* PAYPAL_PATH = "/api/v1/payments/paypal";
    /// Path of the card create request.
    static constexpr const char* CREDIT_CARD_PATH = "/api/v1/payments/credit_card";
    /// Path and "?" of the order status query.
    static constexpr const char* QUERY_PATH = "/api/v1/client/orders/query?";
    /// The one header every request carries.
    static constexpr const char* CONTENT_TYPE = "application/json;charset=utf-8";
    /// "callback_url" of the pay-page create request.
    static constexpr const char* PAYPAL_CALLBACK = "http://";

    /// The four common members: "timestamp", "nonce", "app_key", "app_user_id".
    static nlohmann::ordered_json BaseJsonData(int32_t timestamp, const std::string& nonce,
                                               const std::string& appKey, int32_t localId);
    /// The signed pay-page create request: the common members, "app_order_id", "amount", "callback_url",
    /// "signature".
    static nlohmann::ordered_json PayPageCreate(nlohmann::ordered_json base, const std::string& orderId,
                                                int amountDollars, const std::string& appSecret);
    /// The signed status query: the common members, "order_no", "signature".
    static nlohmann::ordered_json StatusQuery(nlohmann::ordered_json base, const std::string& orderNo,
                                              const std::string& appSecret);

    /// The compact UTF-8 body of a request (bytes that are not UTF-8 become U+FFFD rather than stopping).
    static std::string Body(const nlohmann::ordered_json& request);
    /// The query string: name=value for every member in order, joined by "&". `encodeValue` percent-encodes
    /// a value (names are fixed ASCII and go as they are); the signature is over the raw values all the same.
    static std::string QueryString(const nlohmann::ordered_json& request,
                                   const std::function<std::string(const std::string&)>& encodeValue);
};
