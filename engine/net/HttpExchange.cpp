// HttpExchange: reading the answer's headers and giving an exchange up.
#include "engine/net/HttpExchange.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Works on the state shared with the client: Finished makes one already done, header reads it, and
// Abort only marks it.
HttpExchange HttpExchange::Finished(HttpResult result) {
    auto state = std::make_shared<State>();
    state->result = std::move(result);
    state->done = true;
    return HttpExchange(std::move(state));
}

std::string HttpExchange::header(const std::string& name) const {
    std::string lower = name;
    // Stored names are already lower case, so only the wanted one is converted.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [n, v] : m_state->headers)
        if (n == lower) return v;
    return "";
}

void HttpExchange::Abort() {
    // A finished exchange keeps its result.
    if (!m_state->done) m_state->abortRequested = true;
}

} // namespace engine
