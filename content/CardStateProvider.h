// CardStateProvider: the card form's fields in the scenario runner's `dump state`.
#pragma once

#include <nlohmann/json.hpp>

namespace content {

/// Adds "card" while a card form runs: "form" and "picker" (shown), "expiry" (the expiry field's text), "month" and
/// "yearsAhead" (the chosen expiry),
/// "filled" (how many of the typed fields hold text: the typed card details themselves are never dumped),
/// "orderNo", "createsSent", "retryBudget", "retryTime".
class CardStateProvider {
public:
    /// Registers the provider once per run.
    static void Register();
    /// Adds the card form's fields to a dump (nothing while no card form runs).
    static void Fill(nlohmann::ordered_json& state);
};

} // namespace content
