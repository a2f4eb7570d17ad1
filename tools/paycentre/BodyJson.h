// BodyJson: parsing a JSON body that came over the network, with a limit on how deep it may nest.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace paycentre {

/// The deepest nesting of arrays and objects a body may have, as in the game: no real request comes near it,
/// and a deeper one could exhaust the stack of whatever walks the tree.
inline constexpr int kMaxBodyDepth = 256;

/// What became of a body.
enum class BodyJsonError { None, NotJson, TooDeep };

/// Parses `body`; nothing when it is not JSON or nests deeper than kMaxBodyDepth (`why` says which). Never throws.
template <class Json>
std::optional<Json> ParseBodyJson(const std::string& body, BodyJsonError* why = nullptr) {
    bool tooDeep = false;
    // The library's callback sees the depth of each opening bracket before it is kept; past the limit the
    // rest is dropped instead of built, so a hostile body costs no more than its length.
    const auto limit = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxBodyDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json doc = Json::parse(body, limit, false);
    const BodyJsonError error = tooDeep ? BodyJsonError::TooDeep : doc.is_discarded() ? BodyJsonError::NotJson
                                                                                      : BodyJsonError::None;
    if (why) *why = error;
    if (error != BodyJsonError::None) return std::nullopt;
    return doc;
}

} // namespace paycentre
