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

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

/// The first side file that is in the way without being a file ("<file>-wal is a folder"), or "".
std::string BlockedSideFile(const std::string& file) {
    for (const char* side : kSideFiles) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(file + side, ec);
        if (!fs::exists(st) || fs::is_regular_file(st)) continue;
        return file + side + (fs::is_directory(st) ? " is a folder" : " is not a regular file");
    }
    return {};
}

/// Renames the side files, and the file itself unless `sideFilesOnly`, to `<file>.<label>-<unix time>`
/// (plus their own "-wal", "-shm" or "-journal"), never over an older set. Returns the new name of the
/// file, or an empty string with `reason` when the main rename fails.
std::string MoveAside(const std::string& file, const char* label, bool sideFilesOnly, std::string& reason) {
    const std::string base = file + "." + label + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    const auto taken = [&](const std::string& t) {
        if (Exists(t)) return true;
        for (const char* side : kSideFiles)
            if (Exists(t + side)) return true;
        return false;
    };
    std::string target = base;
    for (int n = 1; taken(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    if (!sideFilesOnly) {
        fs::rename(file, target, ec);
        if (ec) {
            reason = ec.message();
            return {};
        }
    }
    // A stale log left beside a fresh file would be replayed into it, so it goes aside with its file.
    for (const char* side : kSideFiles) {
        if (!Exists(file + side)) continue;
        fs::rename(file + side, target + side, ec);
        if (ec) Log::Warningf("PlayerPrefs: cannot move {}{} aside ({})", file, side, ec.message());
    }
    return target;
}

/// Opens (or creates) the file for writing; memory only when that fails.
void OpenForWriting(Store& s, const std::string& file) {
    std::string reason;
    const PrefsOpenStatus status = s.db.Open(file, s.values, reason);
    if (status == PrefsOpenStatus::Ok) {
        s.path = file;
        return;
    }
    if (status == PrefsOpenStatus::Busy)
        Log::Errorf("PlayerPrefs: {} is locked by another process ({}); preferences are kept in memory only",
                    file, reason);
    else
        Log::Errorf("PlayerPrefs: cannot create {} ({}); preferences are kept in memory only", file, reason);
}

/// Sets a file that is not a store aside with its side files, bytes untouched, and starts a fresh one.
void SetAside(Store& s, const std::string& file, const std::string& reason) {
    std::string moveReason;
    const std::string aside = MoveAside(file, "corrupt", false, moveReason);
    if (aside.empty()) {
        Log::Errorf("PlayerPrefs: cannot read {} ({}) nor move it aside ({}); preferences are kept in memory only",
                    file, reason, moveReason);
        return;
    }
    Log::Errorf("PlayerPrefs: cannot read {} ({}); moved it to {} and starting empty", file, reason, aside);
    OpenForWriting(s, file);
}

/// Reads a store that cannot be written (a read-only folder or file, a side file in the way): its
/// preferences are used, changes stay in memory, and the file is left exactly as it is.
void UseReadOnly(Store& s, const std::string& file, PrefsAccess access, const std::string& cause) {
    std::string reason;
    std::map<std::string, PrefValue> rows;
    PrefsOpenStatus status = s.db.Open(file, rows, reason, access);
    // A store in write-ahead mode in a folder without its index file can only be read without its log.
    if (status == PrefsOpenStatus::Denied && access == PrefsAccess::ReadOnly)
        status = s.db.Open(file, rows, reason, PrefsAccess::Immutable);
    s.db.Close();
    if (status != PrefsOpenStatus::Ok) {
        Log::Errorf("PlayerPrefs: cannot read {} ({}) because {}; the file is left as it is and preferences are "
                    "kept in memory only", file, reason, cause);
        return;
    }
    s.values = std::move(rows);
    Log::Warningf("PlayerPrefs: {} is read, but changes will not be saved: {}", file, cause);
}

void OpenLocked(Store& s, const std::string& file) {
    s.db.Close();
    s.values.clear();
    s.path.clear();
    s.opened = true;

    std::error_code ec;
    const fs::path parent = fs::path(file).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    const std::string blocked = BlockedSideFile(file);
    if (!Exists(file)) {
        // SQLite would replay a log without its file into a new store, or delete it; it is kept instead.
        std::string unused;
        bool orphans = false;
        for (const char* side : kSideFiles) orphans |= Exists(file + side);
        if (orphans) {
            const std::string aside = MoveAside(file, "orphan", true, unused);
            Log::Warningf("PlayerPrefs: {} is missing but its side files remain; moved them to {} (-wal, -shm, -journal)",
                          file, aside);
        }
        OpenForWriting(s, file);
        return;
    }
    if (!fs::is_regular_file(fs::symlink_status(file, ec)) && !fs::is_symlink(fs::symlink_status(file, ec))) {
        SetAside(s, file, "unable to open it: it is not a regular file");
        return;
    }
    if (!blocked.empty()) {
        UseReadOnly(s, file, PrefsAccess::Immutable, blocked);
        return;
    }

    // Checked read-only first: a damaged file, or one beside the log of another database, is set aside
    // before a writing connection replays or folds anything into it.
    std::string reason;
    std::map<std::string, PrefValue> rows;
    const PrefsOpenStatus check = s.db.Open(file, rows, reason, PrefsAccess::ReadOnly);
    s.db.Close();
    if (check == PrefsOpenStatus::Bad) {
        SetAside(s, file, reason);
        return;
    }
    if (check == PrefsOpenStatus::Busy) {
        Log::Errorf("PlayerPrefs: {} is locked by another process ({}); preferences are kept in memory only",
                    file, reason);
        return;
    }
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
    if (status == PrefsOpenStatus::Denied) {
        UseReadOnly(s, file, PrefsAccess::ReadOnly, "it cannot be written (" + reason + ")");
        return;
    }
    SetAside(s, file, reason);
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
