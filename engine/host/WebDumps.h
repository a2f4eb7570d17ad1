// WebDumps: the scenario runner's pictures of the web view (`dump web`) and of the HTTP exchanges (`dump http`).
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

/// Documents for `dump web` and `dump http`.
class WebDumps {
public:
    /// {"open", "url", "title", "text", "loading", "clickables"} of the current web view; "open" false (and
    /// the rest empty) when none is shown.
    static nlohmann::ordered_json Web();
    /// {"exchanges": [{"method", "address", "done", "status", "failed"}...], "sent": {"LAST_SEGMENT": count}}:
    /// the exchanges the game sent, oldest first (addresses without their query), and how many went to each
    /// address, named by its last path segment ("paypal", "credit_card", "query").
    static nlohmann::ordered_json Http();
};

} // namespace engine
