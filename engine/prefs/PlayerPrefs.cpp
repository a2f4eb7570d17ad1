// The preference store's static front: the in-memory copy, the default file and the recovery of bad files.
#include "engine/prefs/PlayerPrefs.h"

#include "engine/base/Log.h"
#include "engine/base/UserData.h"
#include "engine/prefs/detail/PrefsDatabase.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::mutex mutex;
    std::map<std::string, PrefValue> values;
    PrefsDatabase db;
    std::string path;  // the file in use; empty in memory-only mode
    bool opened = false;
};

Store& TheStore() {
    static Store s;
    return s;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

/// Renames the file (with its SQLite side files) to `<file>.corrupt-<unix time>`, never over an older
/// one. Returns the new name, or an empty string with `reason` when the rename fails.
std::string MoveAside(const std::string& file, std::string& reason) {
    const std::string base = file + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target = base;
    for (int n = 1; Exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        reason = ec.message();
        return {};
    }
    // A stale log left beside a fresh file would be replayed into it, so it goes aside with its file.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        if (!Exists(file + side)) continue;
        fs::rename(file + side, target + side, ec);
        if (ec) Log::Warningf("PlayerPrefs: cannot move {}{} aside ({})", file, side, ec.message());
    }
    return target;
}

void OpenLocked(Store& s, const std::string& file) {
    s.db.Close();
    s.values.clear();
    s.path.clear();
    s.opened = true;

    std::error_code ec;
    const fs::path parent = fs::path(file).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    const bool existed = Exists(file);

    std::string reason;
    const PrefsOpenStatus status = s.db.Open(file, s.values, reason);
    if (status == PrefsOpenStatus::Ok) {
        s.path = file;
        return;
    }
    if (status == PrefsOpenStatus::Busy) {
        Log::Errorf("PlayerPrefs: {} is locked by another process ({}); preferences are kept in memory only",
                    file, reason);
        return;
    }
    if (!existed) {
        Log::Errorf("PlayerPrefs: cannot create {} ({}); preferences are kept in memory only", file, reason);
        return;
    }
    std::string moveReason;
    const std::string aside = MoveAside(file, moveReason);
    if (aside.empty()) {
        Log::Errorf("PlayerPrefs: cannot read {} ({}) nor move it aside ({}); preferences are kept in memory only",
                    file, reason, moveReason);
        return;
    }
    Log::Errorf("PlayerPrefs: cannot read {} ({}); moved it to {} and starting empty", file, reason, aside);
    if (s.db.Open(file, s.values, reason) == PrefsOpenStatus::Ok) {
        s.path = file;
        return;
    }
    Log::Errorf("PlayerPrefs: cannot create {} ({}); preferences are kept in memory only", file, reason);
}

/// Locks the store and opens the default file on first use.
std::unique_lock<std::mutex> Use(Store& s) {
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.opened) OpenLocked(s, (fs::path(UserDataDir()) / "prefs.sqlite").string());
    return lock;
}

void Set(const std::string& key, PrefValue value) {
    Store& s = TheStore();
    auto lock = Use(s);
    std::string reason;
    // The memory copy takes the value even when the file refuses it, so this run stays consistent.
    if (s.db.isOpen() && !s.db.Write(key, value, reason))
        Log::Errorf("PlayerPrefs: cannot save \"{}\" to {} ({})", key, s.path, reason);
    s.values[key] = std::move(value);
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    Store& s = TheStore();
    auto lock = Use(s);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

} // namespace

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = TheStore();
    auto lock = Use(s);
    return s.values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    auto lock = Use(s);
    std::string reason;
    if (s.db.isOpen() && !s.db.Delete(key, reason))
        Log::Errorf("PlayerPrefs: cannot delete \"{}\" from {} ({})", key, s.path, reason);
    s.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    auto lock = Use(s);
    std::string reason;
    if (s.db.isOpen() && !s.db.DeleteAll(reason))
        Log::Errorf("PlayerPrefs: cannot delete all keys from {} ({})", s.path, reason);
    s.values.clear();
}

bool PlayerPrefs::Commit(const PrefsBatch& batch) {
    Store& s = TheStore();
    auto lock = Use(s);
    std::string reason;
    bool saved = true;
    if (s.db.isOpen() && !batch.empty() && !(saved = s.db.WriteBatch(batch, reason)))
        Log::Errorf("PlayerPrefs: cannot save {} changes together to {} ({})", batch.changes().size(), s.path, reason);
    for (const PrefsBatch::Change& change : batch.changes()) {
        if (change.value)
            s.values[change.key] = *change.value;
        else
            s.values.erase(change.key);
    }
    return saved;
}

void PlayerPrefs::Save() {
    Store& s = TheStore();
    auto lock = Use(s);
    std::string reason;
    if (s.db.isOpen() && !s.db.Checkpoint(reason)) Log::Errorf("PlayerPrefs: cannot save {} ({})", s.path, reason);
}

void PlayerPrefs::Open(const std::string& path) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    OpenLocked(s, path);
}

void PlayerPrefs::Close() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.db.Close();
    s.values.clear();
    s.path.clear();
    s.opened = false;
}

std::string PlayerPrefs::path() {
    Store& s = TheStore();
    auto lock = Use(s);
    return s.path;
}

std::vector<PrefEntry> PlayerPrefs::AllEntries() {
    Store& s = TheStore();
    auto lock = Use(s);
    std::vector<PrefEntry> entries;
    entries.reserve(s.values.size());
    for (const auto& [key, value] : s.values) entries.push_back({key, value});
    return entries;
}

} // namespace engine
