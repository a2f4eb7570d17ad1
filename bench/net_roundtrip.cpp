// One order create and one status query on loopback over TLS, through the engine's HTTP client (median and spread).
#include "engine/base/Settings.h"
#include "engine/loop/World.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/SignedRequests.h"
#include "tools/paycentre/harness/PayCentreProcess.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

/// Polls until the exchange is done; the answer's JSON (null on failure).
nlohmann::json Finish(engine::HttpClient& client, const engine::HttpExchange& ex) {
    while (!ex.IsDone()) client.PollFor(1000);
    if (ex.result().failed()) return nullptr;
    return nlohmann::json::parse(ex.result().text, nullptr, false);
}

void CreateAndQuery(benchmark::State& state) {
    // Shipped settings only, so a developer's own file cannot change the key the centre checks.
    engine::Settings::Load(engine::Settings::DefaultsPath(), "");
    paycentre::PayCentreProcessDef def;
    static paycentre::PayCentreProcess centre(def);
    if (!centre.running()) {
        state.SkipWithError(("no payment centre: " + centre.error()).c_str());
        return;
    }
    engine::Settings::Set("http.caFile", centre.caFile());
    engine::World world({.headless = true, .frameTime = 1.0 / 60.0, .seed = 1});
    engine::HttpClient& client = engine::HttpClient::Current();
    int n = 0;
    for (auto _ : state) {
        const nlohmann::json created = Finish(client, client.Post(centre.baseUrl() + "/api/v1/payments/paypal",
                                                                  nettest::PaypalBody("5", "bench-" + std::to_string(++n) +
                                                                                               "-" + nettest::Nonce()),
                                                                  nettest::kJsonHeader));
        if (!created.is_object() || created.value("status", "") != "1") {
            state.SkipWithError("the create request failed");
            return;
        }
        const std::string orderNo = created["data"]["order_no"];
        const nlohmann::json status = Finish(client, client.Get(centre.baseUrl() + "/api/v1/client/orders/query?" +
                                                                    nettest::StatusQuery(orderNo),
                                                                nettest::kJsonHeader));
        if (!status.is_object() || status.value("status", "") != "1") {
            state.SkipWithError("the status query failed");
            return;
        }
        benchmark::DoNotOptimize(status);
    }
}

// Real time: the work is mostly in the centre's process and the sockets. Spread over repetitions:
// the standard deviation and the range from the fastest to the slowest.
BENCHMARK(CreateAndQuery)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

} // namespace

BENCHMARK_MAIN();
