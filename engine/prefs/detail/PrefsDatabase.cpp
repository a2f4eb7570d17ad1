// The SQLite side of the preference store: schema check, reading every row, committed writes.
#include "engine/prefs/detail/PrefsDatabase.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Values keep their own kind column, because SQLite would happily read an int back as a float.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kColumns = "key,kind,value";

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Text(sqlite3_stmt* stmt, int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

/// Runs one statement, calling onRow for every result row. Returns the SQLite result code, with the
/// message in `reason` on failure.
template <class F>
int EachRow(sqlite3* db, const char* sql, std::string& reason, F&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) reason = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* db, const char* sql, std::string& reason) {
    return EachRow(db, sql, reason, [](sqlite3_stmt*) {});
}

PrefsOpenStatus Failed(int rc) {
    if (IsBusy(rc)) return PrefsOpenStatus::Busy;
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return PrefsOpenStatus::Denied;
    default: return PrefsOpenStatus::Bad;
    }
}

/// An SQLite URI for the file: reserved characters of the path percent-encoded, then the query.
std::string Uri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

/// Reads one row into `rows`; false when the row does not hold a value of its stated kind.
bool ReadRow(sqlite3_stmt* stmt, std::map<std::string, PrefValue>& rows) {
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return false;
    const int type = sqlite3_column_type(stmt, 2);
    switch (sqlite3_column_int(stmt, 1)) {
    case static_cast<int>(PrefKind::Int): {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max())
            return false;
        rows[Text(stmt, 0)] = static_cast<int32_t>(v);
        return true;
    }
    case static_cast<int>(PrefKind::Float):
        // SQLite stores a NaN as NULL, so NULL reads back as NaN.
        if (type == SQLITE_NULL) {
            rows[Text(stmt, 0)] = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
        rows[Text(stmt, 0)] = static_cast<float>(sqlite3_column_double(stmt, 2));
        return true;
    case static_cast<int>(PrefKind::String):
        if (type != SQLITE_TEXT) return false;
        rows[Text(stmt, 0)] = Text(stmt, 2);
        return true;
    }
    return false;
}

} // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

PrefsOpenStatus PrefsDatabase::Open(const std::string& path, std::map<std::string, PrefValue>& rows,
                                    std::string& reason, PrefsAccess access) {
    Close();
    rows.clear();
    const bool writable = access == PrefsAccess::ReadWrite;
    const std::string name = writable ? path : Uri(path, access == PrefsAccess::ReadOnly ? "mode=ro" : "immutable=1");
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const int rc = sqlite3_open_v2(name.c_str(), &m_Db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc);
        Close();
        return Failed(rc);
    }
    // Another process of the game finishing its write must not look like a broken file.
    sqlite3_busy_timeout(m_Db, 2000);
    PrefsOpenStatus status = CheckAndRead(path, rows, reason, writable);
    if (status == PrefsOpenStatus::Ok && writable) status = Prepare(path, reason);
    if (status != PrefsOpenStatus::Ok) {
        Close();
        rows.clear();
    }
    return status;
}

PrefsOpenStatus PrefsDatabase::CheckAndRead(const std::string& path, std::map<std::string, PrefValue>& rows,
                                            std::string& reason, bool writable) {
    // A file that is no database fails right here, before anything is written to it.
    std::string check;
    int rc = EachRow(m_Db, "PRAGMA quick_check", reason, [&](sqlite3_stmt* s) {
        if (check.empty()) check = Text(s, 0);
    });
    if (rc != SQLITE_OK) return Failed(rc);
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return PrefsOpenStatus::Bad;
    }

    bool hasTable = false;
    std::string stray;
    rc = EachRow(m_Db, "SELECT name FROM sqlite_master WHERE type = 'table'", reason, [&](sqlite3_stmt* s) {
        const std::string name = Text(s, 0);
        if (name == "prefs")
            hasTable = true;
        else if (name.rfind("sqlite_", 0) != 0)
            stray = name;
    });
    if (rc != SQLITE_OK) return Failed(rc);
    if (!stray.empty()) {
        reason = "unexpected table \"" + stray + "\"";
        return PrefsOpenStatus::Bad;
    }
    if (hasTable) {
        std::string columns;
        rc = EachRow(m_Db, "PRAGMA table_info(prefs)", reason, [&](sqlite3_stmt* s) {
            if (!columns.empty()) columns += ',';
            columns += Text(s, 1);
        });
        if (rc != SQLITE_OK) return Failed(rc);
        if (columns != kColumns) {
            reason = "table prefs has the columns (" + columns + ")";
            return PrefsOpenStatus::Bad;
        }
    } else if (!writable) {
        return PrefsOpenStatus::Ok;  // a file without the table holds no preferences yet
    } else if ((rc = Exec(m_Db, kCreateTable, reason)) != SQLITE_OK) {
        return Failed(rc);
    }

    int skipped = 0;
    rc = EachRow(m_Db, "SELECT key, kind, value FROM prefs", reason, [&](sqlite3_stmt* s) {
        if (!ReadRow(s, rows)) ++skipped;
    });
    if (rc != SQLITE_OK) return Failed(rc);
    if (skipped > 0) Log::Warningf("PlayerPrefs: {} holds {} entries of an unknown kind; they are ignored", path, skipped);
    return PrefsOpenStatus::Ok;
}

PrefsOpenStatus PrefsDatabase::Prepare(const std::string& path, std::string& reason) {
    // WAL with synchronous NORMAL: a committed write is in the log file before the call returns, so it
    // survives the process dying; only a power cut may lose the last writes.
    std::string mode;
    int rc = EachRow(m_Db, "PRAGMA journal_mode=WAL", reason, [&](sqlite3_stmt* s) { mode = Text(s, 0); });
    if (rc != SQLITE_OK) return Failed(rc);
    if (mode != "wal") Log::Warningf("PlayerPrefs: {} keeps a {} journal, write-ahead logging is unavailable", path, mode);
    if ((rc = Exec(m_Db, "PRAGMA synchronous=NORMAL", reason)) != SQLITE_OK) return Failed(rc);

    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&m_Upsert, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&m_Delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_DeleteAll, "DELETE FROM prefs"},
    };
    for (const auto& s : statements) {
        rc = sqlite3_prepare_v3(m_Db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        if (rc != SQLITE_OK) {
            reason = sqlite3_errmsg(m_Db);
            return Failed(rc);
        }
    }
    return PrefsOpenStatus::Ok;
}

bool PrefsDatabase::Write(const std::string& key, const PrefValue& value, std::string& reason) {
    if (!m_Db) {
        reason = "the store is not open";
        return false;
    }
    return BindAndWrite(key, value, reason);
}

bool PrefsDatabase::BindAndWrite(const std::string& key, const PrefValue& value, std::string& reason) {
    // Bound parameters: keys and string values come from outside and are never spliced into SQL.
    sqlite3_bind_text(m_Upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_Upsert, 2, static_cast<int>(value.index()));
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(m_Upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f))
            sqlite3_bind_null(m_Upsert, 3);
        else
            sqlite3_bind_double(m_Upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(m_Upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return RunStep(m_Upsert, reason);
}

bool PrefsDatabase::WriteBatch(const PrefsBatch& batch, std::string& reason) {
    if (!m_Db) {
        reason = "the store is not open";
        return false;
    }
    // IMMEDIATE takes the write lock first, so another process cannot slip a write between our rows.
    if (Exec(m_Db, "BEGIN IMMEDIATE", reason) != SQLITE_OK) return false;
    bool ok = true;
    for (const PrefsBatch::Change& change : batch.changes()) {
        if (change.value) {
            ok = BindAndWrite(change.key, *change.value, reason);
        } else {
            sqlite3_bind_text(m_Delete, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
            ok = RunStep(m_Delete, reason);
        }
        if (!ok) break;
    }
    if (ok && Exec(m_Db, "COMMIT", reason) == SQLITE_OK) return true;
    std::string ignored;
    Exec(m_Db, "ROLLBACK", ignored);
    return false;
}

bool PrefsDatabase::Delete(const std::string& key, std::string& reason) {
    if (!m_Db) {
        reason = "the store is not open";
        return false;
    }
    sqlite3_bind_text(m_Delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return RunStep(m_Delete, reason);
}

bool PrefsDatabase::DeleteAll(std::string& reason) {
    if (!m_Db) {
        reason = "the store is not open";
        return false;
    }
    return RunStep(m_DeleteAll, reason);
}

bool PrefsDatabase::Checkpoint(std::string& reason) {
    if (!m_Db) {
        reason = "the store is not open";
        return false;
    }
    const int rc = sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    reason = sqlite3_errmsg(m_Db);
    return false;
}

bool PrefsDatabase::RunStep(sqlite3_stmt* stmt, std::string& reason) {
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    if (!done) reason = sqlite3_errmsg(m_Db);
    sqlite3_reset(stmt);
    // The bound key and value are the caller's buffers; drop them before the call returns.
    sqlite3_clear_bindings(stmt);
    return done;
}

void PrefsDatabase::Close() {
    for (sqlite3_stmt** stmt : {&m_Upsert, &m_Delete, &m_DeleteAll}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_Db) sqlite3_close(m_Db);
    m_Db = nullptr;
}

} // namespace engine
