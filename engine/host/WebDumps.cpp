// WebDumps: the current web view and the HTTP history as JSON.
#include "engine/host/WebDumps.h"

#include "engine/loop/World.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebView.h"

namespace engine {

// Builds JSON snapshots on demand, one of the web view and one of the HTTP history, and keeps
// nothing between calls. With no current view, the first still writes the same six keys, holding
// false, empty strings and an empty list, so a reader need not test for missing keys.
nlohmann::ordered_json WebDumps::Web() {
    const WebView* v = WebView::Current();
    nlohmann::ordered_json out;
    out["open"] = v != nullptr;
    out["url"] = v ? v->url() : "";
    out["title"] = v ? v->title() : "";
    out["text"] = v ? v->text() : "";
    out["loading"] = v ? v->loading() : false;
    out["clickables"] = v ? v->clickables() : std::vector<std::string>{};
    return out;
}

nlohmann::ordered_json WebDumps::Http() {
    nlohmann::ordered_json exchanges = nlohmann::ordered_json::array();
    nlohmann::ordered_json sent = nlohmann::ordered_json::object();
    // Looks the client up without creating it; with no world or no client, both containers stay
    // empty.
    const HttpClient* client = World::Exists() ? World::Get().FindSubsystem<HttpClient>() : nullptr;
    if (client) {
        for (const HttpClient::Record& r : client->history()) {
            exchanges.push_back({{"method", r.method},
                                 {"address", r.address},
                                 {"done", r.state->done},
                                 {"status", r.state->result.status},
                                 {"failed", r.state->done && r.state->result.failed()}});
            // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole address
            // becomes the name.
            const std::string segment = r.address.substr(r.address.rfind('/') + 1);
            // A segment not yet counted reads as 0, so two addresses ending in /query leave
            // "query" at 2.
            sent[segment] = sent.value(segment, 0) + 1;
        }
    }
    return {{"exchanges", exchanges}, {"sent", sent}};
}

} // namespace engine
