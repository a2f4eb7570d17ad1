// TopUpStateProvider: the top-up's fields in the scenario runner's `dump state`.
#pragma once

#include <nlohmann/json.hpp>

namespace content {

/// Adds "topUp" while a PaymentCtrl runs: {"confirm", "paying", "waiting", "failure"} (panels shown),
/// "balance" (the stored coins), "balanceText", "depositText", "finalCoinText", "orderNo", "retryBudget",
/// "retryTime", "queriesSent", "createsSent", "pageOpen", "unsettled" (orders written down, not settled).
class TopUpStateProvider {
public:
    /// Registers the provider once per run.
    static void Register();
    /// Adds the top-up's fields to a dump (nothing while no top-up screen runs).
    static void Fill(nlohmann::ordered_json& state);
};

} // namespace content
