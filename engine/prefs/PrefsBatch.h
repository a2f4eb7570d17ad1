// PrefsBatch: preference writes gathered to be committed together, in one transaction of the store file.
#pragma once

#include "engine/prefs/PrefValue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A list of sets and deletions that PlayerPrefs::Commit applies all at once: after a crash the file holds
/// either every change of the batch or none. Later changes to the same key win, as they would one by one.
class PrefsBatch {
public:
    /// One change: a value to store, or none to delete the key.
    struct Change {
        std::string key;
        std::optional<PrefValue> value;
    };

    /// Stores an int under the key.
    PrefsBatch& SetInt(const std::string& key, int32_t value) { return Add(key, PrefValue(value)); }
    /// Stores a float under the key.
    PrefsBatch& SetFloat(const std::string& key, float value) { return Add(key, PrefValue(value)); }
    /// Stores a string under the key.
    PrefsBatch& SetString(const std::string& key, const std::string& value) { return Add(key, PrefValue(value)); }
    /// Removes the key.
    PrefsBatch& DeleteKey(const std::string& key) { return Add(key, std::nullopt); }

    /// The changes in the order they were added.
    const std::vector<Change>& changes() const { return m_changes; }
    /// True when nothing was added.
    bool empty() const { return m_changes.empty(); }

private:
    PrefsBatch& Add(const std::string& key, std::optional<PrefValue> value) {
        m_changes.push_back({key, std::move(value)});
        return *this;
    }

    std::vector<Change> m_changes;
};

} // namespace engine
