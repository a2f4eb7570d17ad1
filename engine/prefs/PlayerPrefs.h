// The platform preference store: persistent string-keyed ints, floats and strings in one SQLite file.
#pragma once

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsBatch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The preference store. Every write is committed to the file before the call returns; reads come from
/// an in-memory copy. Until Open is called, the first use opens `<UserDataDir()>/prefs.sqlite`.
/// A file is checked read-only before anything writes to it: one that is not a store (damaged, or beside
/// the log of another database) is moved aside with its side files to `<file>.corrupt-<unix time>` and
/// the store starts empty. A store that can be read but not written (a read-only folder, a side file that
/// is a folder) is read, with a warning that changes stay in memory. Side files without their store go to
/// `<file>.orphan-<unix time>-wal` (and so on). Failures are logged on the engine log and never thrown.
/// All operations are thread-safe.
class PlayerPrefs {
public:
    /// The stored int, or `defaultValue` when the key is absent or holds another kind.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    /// Stores an int under the key, replacing any value of any kind.
    static void SetInt(const std::string& key, int32_t value);
    /// The stored float, or `defaultValue` when the key is absent or holds another kind.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// Stores a float under the key, replacing any value of any kind.
    static void SetFloat(const std::string& key, float value);
    /// The stored string, or `defaultValue` when the key is absent or holds another kind.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// Stores a string under the key, replacing any value of any kind.
    static void SetString(const std::string& key, const std::string& value);

    /// True when the key holds a value of any kind.
    static bool HasKey(const std::string& key);
    /// Removes the key; nothing happens when it is absent.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Applies the batch's changes together: the file gets all of them in one transaction or, when it refuses
    /// (logged), none; the memory copy takes them either way, as single writes do. False when the file refused.
    static bool Commit(const PrefsBatch& batch);
    /// Writes everything to the main file at once (writes are already committed; this folds the log in).
    static void Save();

    /// Closes the current store and opens the file at `path` (created with its folder when missing).
    static void Open(const std::string& path);
    /// Closes the store; the next use opens the default file again.
    static void Close();
    /// The file in use, or an empty string when the store works in memory only.
    static std::string path();
    /// Every key with its value, in key order.
    static std::vector<PrefEntry> AllEntries();
};

} // namespace engine
