// PaymentRequests: member order, signing and the body and query-string forms.
#include "purchases/PaymentRequests.h"

#include "purchases/PaymentSignature.h"

// Builds the request objects for the payment centre and turns them into text to send. The common
// members come first as a base, which is handed by value to a builder that appends its own members
// and signs last. That order matters, because the signature covers the members present at that
// moment: one added or changed afterwards would no longer match it. Body and QueryString then only
// write the finished object out.
nlohmann::ordered_json PaymentRequests::BaseJsonData(int32_t timestamp, const std::string& nonce,
                                                     const std::string& appKey, int32_t localId) {
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["timestamp"] = std::to_string(timestamp);
    request["nonce"] = nonce;
    request["app_key"] = appKey;
    request["app_user_id"] = std::to_string(localId);
    return request;
}

nlohmann::ordered_json PaymentRequests::PayPageCreate(nlohmann::ordered_json base, const std::string& orderId,
                                                      int amountDollars, const std::string& appSecret) {
    base["app_order_id"] = orderId;
    base["amount"] = std::to_string(amountDollars);
    base["callback_url"] = PAYPAL_CALLBACK;
    PaymentSignature::AddSignature(base, appSecret);
    return base;
}

nlohmann::ordered_json PaymentRequests::StatusQuery(nlohmann::ordered_json base, const std::string& orderNo,
                                                    const std::string& appSecret) {
    base["order_no"] = orderNo;
    PaymentSignature::AddSignature(base, appSecret);
    return base;
}

std::string PaymentRequests::Body(const nlohmann::ordered_json& request) {
    // The default error handler would throw on invalid UTF-8, and indent -1 keeps the text on one
    // line.
    return request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string PaymentRequests::QueryString(const nlohmann::ordered_json& request,
                                         const std::function<std::string(const std::string&)>& encodeValue) {
    std::string query;
    for (const auto& [name, value] : request.items()) {
        if (!query.empty()) query += '&';
        // dump() would put quotes round a string, while the signature was made over the bare text.
        const std::string raw = value.is_string() ? value.get<std::string>() : value.dump();
        // An empty encodeValue leaves the values raw, since calling an empty std::function would
        // throw.
        query += name + "=" + (encodeValue ? encodeValue(raw) : raw);
    }
    return query;
}
