// SignedRequests: signed create bodies and status queries for tests that talk to the local payment centre.
#pragma once

#include "engine/base/Settings.h"
#include "engine/net/Url.h"
#include "tools/paycentre/Signature.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace nettest {

using Members = std::vector<std::pair<std::string, std::string>>;

inline std::string Now() {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

/// A fresh lower-case nonce of 7 to 19 characters for each call.
inline std::string Nonce() {
    static std::atomic<unsigned long long> n{0};
    std::string s = "t" + std::to_string(++n) + "x" +
                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 100000000);
    return s.substr(0, 19);
}

inline Members Common() {
    return {{"timestamp", Now()},
            {"nonce", Nonce()},
            {"app_key", engine::Settings::GetString("payment.testAppKey")},
            {"app_user_id", "1700000000"}};
}

inline void Sign(Members& m) {
    m.emplace_back("signature", paycentre::Signature::Of(m, engine::Settings::GetString("payment.testAppSecret")));
}

/// The body of a pay-page create request for `amount` dollars.
inline std::string PaypalBody(const std::string& amount, const std::string& appOrderId) {
    Members m = Common();
    m.insert(m.end(), {{"app_order_id", appOrderId}, {"amount", amount}, {"callback_url", "http://"}});
    Sign(m);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : m) j[k] = v;
    return j.dump();
}

/// The query string of a status query for the order, values percent-encoded.
inline std::string StatusQuery(const std::string& orderNo) {
    Members m = Common();
    m.emplace_back("order_no", orderNo);
    Sign(m);
    return engine::Url::Query(m);
}

inline const std::vector<std::pair<std::string, std::string>> kJsonHeader = {
    {"Content-Type", "application/json;charset=utf-8"}};

} // namespace nettest
