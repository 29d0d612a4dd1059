#include "engine/storage/PrefsFile.h"

#include <sqlite3.h>

#include <limits>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are sound, so a plain error means that the table is not what it should be.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PrefsFile::Failure(result == SQLITE_ERROR ? "it holds no preferences" : sqlite3_errstr(result), damaged);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr)); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Check(sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow() {
        const int result = sqlite3_step(handle);
        Check(result);
        return result == SQLITE_ROW;
    }
    void Run() {
        NextRow();
        sqlite3_reset(handle);
    }

    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(handle, column))) : std::string();
    }
    PrefValue Value(int column) {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return Saturate(sqlite3_column_int64(handle, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            // SQLite stores NaN as null.
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* handle = nullptr;
};

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& file, Access access) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(result);
    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode=EXCLUSIVE");
}

void PrefsFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

PrefTable PrefsFile::Read() {
    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);

    PrefTable values;
    Statement rows(database.get(), "SELECT key, value FROM prefs");
    while (rows.NextRow()) values.insert_or_assign(rows.Text(0), rows.Value(1));
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void PrefsFile::Write(const std::set<std::string>& keys, const PrefTable& values) {
    if (!readyForWrites) {
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        readyForWrites = true;
    }
    try {
        // The table comes with the first values, so a file that has it is never half restored.
        Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Statement store(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(database.get(), "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found != values.end() ? store : erase;
            statement.Bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            statement.Run();
        }
        Execute("COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::CopyTo(const std::filesystem::path& target) {
    const std::string partial = target.string() + ".partial";
    std::error_code error;
    std::filesystem::remove(partial, error);

    Statement copy(database.get(), "VACUUM INTO ?");
    copy.Bind(1, partial);
    copy.Run();
    std::filesystem::rename(partial, target, error);
    if (error) throw Failure(error.message(), false);
}

}  // namespace engine
