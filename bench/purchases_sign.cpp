// Building and signing the payment centre's requests: the work the top-up does for every create and query.
#include "purchases/PaymentIds.h"
#include "purchases/PaymentRequests.h"
#include "purchases/PaymentSignature.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kKey = "yO8oXxfX1w25Kobh";
constexpr const char* kSecret = "sZ77d4ZaS82ZRbF8PQQlvFMO9NYoQOKM";

// A pay-page create request from a fresh nonce and order id, signed, to its body text.
void BM_SignedCreateBody(benchmark::State& state) {
    for (auto _ : state) {
        auto base = PaymentRequests::BaseJsonData(1767225600, PaymentIds::Nonce(), kKey, 1767225000);
        auto request = PaymentRequests::PayPageCreate(std::move(base), PaymentIds::OrderIdOf(1767225600123.0, PaymentIds::OrderIdDraw()),
                                                      5, kSecret);
        benchmark::DoNotOptimize(PaymentRequests::Body(request));
    }
}
BENCHMARK(BM_SignedCreateBody);

// A status query, signed, to its query string.
void BM_SignedStatusQuery(benchmark::State& state) {
    for (auto _ : state) {
        auto request = PaymentRequests::StatusQuery(PaymentRequests::BaseJsonData(1767225600, PaymentIds::Nonce(), kKey, 1767225000),
                                                    "P20260101000042", kSecret);
        benchmark::DoNotOptimize(PaymentRequests::QueryString(request, nullptr));
    }
}
BENCHMARK(BM_SignedStatusQuery);

// The signature alone, over a request that is already built.
void BM_Signature(benchmark::State& state) {
    auto request = PaymentRequests::BaseJsonData(1767225600, "k3x9q2mz7ab", kKey, 1767225000);
    request["order_no"] = "P20260101000042";
    for (auto _ : state) benchmark::DoNotOptimize(PaymentSignature::GetMD5Hash(PaymentSignature::SignatureText(request, kSecret)));
}
BENCHMARK(BM_Signature);

} // namespace

BENCHMARK_MAIN();
