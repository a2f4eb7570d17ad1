// The value kinds the preference store keeps, and one listed entry.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// Kind of a stored preference value.
enum class PrefKind { Int, Float, String };

/// A stored preference value; the alternative's index is its PrefKind.
using PrefValue = std::variant<int32_t, float, std::string>;

/// One stored preference, as listed by PlayerPrefs::AllEntries.
struct PrefEntry {
    std::string key;
    PrefValue value;

    /// The kind of the stored value.
    PrefKind kind() const { return static_cast<PrefKind>(value.index()); }
};

/// Name of a kind as the scenario runner writes it ("int", "float", "string").
inline const char* PrefKindName(PrefKind kind) {
    switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
    }
    return "int";
}

} // namespace engine
