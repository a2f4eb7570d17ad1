// The SQLite file behind the preference store: one table of key, kind and value, every write committed.
#pragma once

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsBatch.h"

#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// How opening a store file went.
enum class PrefsOpenStatus {
    Ok,      ///< open, rows read
    Bad,     ///< the file cannot be opened or read as a store: not a database, corrupt, wrong schema
    Busy,    ///< another process holds the file locked; the file itself may be fine
    Denied,  ///< the file or its folder cannot be opened as asked (permissions, a read-only folder); the
             ///< content may be fine, so the file is never set aside for this
};

/// How a connection may touch the file.
enum class PrefsAccess {
    ReadWrite,  ///< created when missing; write-ahead logging; writes committed
    ReadOnly,   ///< reads the file and its log; never writes the file nor the log
    Immutable,  ///< reads the main file alone, ignoring its side files and taking no locks
};

/// One open connection to a store file. PlayerPrefs owns the only instance and serialises calls to it.
class PrefsDatabase {
public:
    PrefsDatabase() = default;
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    /// Closes the connection.
    ~PrefsDatabase();

    /// Opens the file as `access` allows, checks its schema and reads every row into `rows`. On failure the
    /// connection is closed again and `reason` says why. Only ReadWrite creates the file or its table;
    /// the other two never write anything, so a damaged file can be checked before it is touched.
    PrefsOpenStatus Open(const std::string& path, std::map<std::string, PrefValue>& rows, std::string& reason,
                         PrefsAccess access = PrefsAccess::ReadWrite);
    /// Stores one value, committed before it returns. False with `reason` on failure.
    bool Write(const std::string& key, const PrefValue& value, std::string& reason);
    /// Removes one key, committed before it returns.
    bool Delete(const std::string& key, std::string& reason);
    /// Removes every key, committed before it returns.
    bool DeleteAll(std::string& reason);
    /// Applies every change of the batch in one transaction: all are committed, or (with `reason`) none.
    bool WriteBatch(const PrefsBatch& batch, std::string& reason);
    /// Folds the write-ahead log back into the main file.
    bool Checkpoint(std::string& reason);
    /// Finalises the statements and closes the file; harmless when not open.
    void Close();
    /// True while a file is open.
    bool isOpen() const { return m_Db != nullptr; }

private:
    PrefsOpenStatus CheckAndRead(const std::string& path, std::map<std::string, PrefValue>& rows,
                                 std::string& reason, bool writable);
    PrefsOpenStatus Prepare(const std::string& path, std::string& reason);
    bool RunStep(sqlite3_stmt* stmt, std::string& reason);
    bool BindAndWrite(const std::string& key, const PrefValue& value, std::string& reason);

    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
};

} // namespace engine
