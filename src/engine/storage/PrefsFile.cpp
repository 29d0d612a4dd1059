#include "engine/storage/PrefsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <limits>

#include "engine/base/Numbers.h"
#include "engine/base/StopPoint.h"

namespace engine {
namespace {

// A frame's commit takes a page or two, so the log is folded into the file every few seconds of play, and then cut
// back. Log, index, file and copy then fit on a disk of 200 KB.
constexpr int LogPagesBeforeCheckpoint = 16;
/// A file that keeps others out is one on a disk too small for the log's index: there the log is folded in sooner.
constexpr int LogPagesBeforeCheckpointWhenExclusive = 4;
constexpr int LogBytesKept = 64 * 1024;

/// The only thing that a save holds: SQLite keeps the text of its definition as it was given.
constexpr std::string_view TableDefinition = "prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

void Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are sound, so a plain error means that the table is not what it should be.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PrefsFile::Failure(result == SQLITE_ERROR ? "it holds no preferences" : sqlite3_errstr(result), damaged,
                             result & 0xFF);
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

    int Int(int column) { return sqlite3_column_int(handle, column); }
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

bool PrefsFile::Failure::Refused() const {
    return code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN || code == SQLITE_AUTH;
}

bool PrefsFile::Failure::DiskFull() const { return code == SQLITE_FULL; }

PrefsFile::PrefsFile(const std::filesystem::path& file, Access access)
    : database(nullptr, sqlite3_close), exclusive(access == Access::Exclusive) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(result);
    // A save comes from outside the game: whatever its schema says is never run with the game's rights.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode=EXCLUSIVE");
}

void PrefsFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

PrefTable PrefsFile::Read() {
    Statement check(database.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
    CheckSchema();

    PrefTable values;
    Statement rows(database.get(), "SELECT key, value FROM prefs");
    while (rows.NextRow()) values.insert_or_assign(rows.Text(0), rows.Value(1));
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void PrefsFile::CheckSchema() {
    // A trigger would run inside our writes: it could hang them, make them fail, or take back what was saved.
    const std::string table = fmt::format("CREATE TABLE {}", TableDefinition);
    bool found = false;
    Statement entries(database.get(), "SELECT type, name, sql FROM sqlite_schema");
    while (entries.NextRow()) {
        const std::string type = entries.Text(0);
        const std::string name = entries.Text(1);
        if (type == "table" && name == "prefs" && entries.Text(2) == table) {
            found = true;
        } else if (!(type == "index" && name == "sqlite_autoindex_prefs_1")) {
            throw Failure(fmt::format("it holds more than preferences: {} {}", type, name), true);
        }
    }
    if (!found) Check(SQLITE_ERROR);
}

void PrefsFile::Prepare() {
    if (!readyForWrites) {
        Execute(fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint={}; "
                            "PRAGMA journal_size_limit={}",
                            exclusive ? LogPagesBeforeCheckpointWhenExclusive : LogPagesBeforeCheckpoint, LogBytesKept)
                    .c_str());
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        readyForWrites = true;
    }
}

void PrefsFile::TryWrite() {
    Prepare();
    try {
        Execute("BEGIN IMMEDIATE");
        Statement version(database.get(), "PRAGMA user_version");
        version.NextRow();
        Execute(fmt::format("PRAGMA user_version={}", version.Int(0)).c_str());
        Execute("COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::Write(const std::set<std::string>& keys, const PrefTable& values) {
    Prepare();
    try {
        // The table comes with the first values, so a file that has it is never half restored.
        Execute(fmt::format("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS {}", TableDefinition).c_str());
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
        // On a full disk a log that could not be folded in at its time keeps growing; this gives its room back.
        sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::CopyTo(const std::filesystem::path& target) {
    const std::string partial = target.string() + ".partial";
    std::error_code error;
    std::filesystem::remove(partial, error);

    // On a small disk the room of the log is needed for the copy.
    sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    try {
        Statement copy(database.get(), "VACUUM INTO ?");
        copy.Bind(1, partial);
        copy.Run();
        // Whatever else befalls the machine, the copy that replaces the last one is on the disk first.
        const int written = open(partial.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const bool synced = written >= 0 && fsync(written) == 0;
        if (written >= 0) close(written);
        if (!synced) throw Failure("the copy cannot be written", false);
        StopPoint("backup-copied");
        std::filesystem::rename(partial, target, error);
        if (error) throw Failure(error.message(), false);
    } catch (const Failure&) {
        std::filesystem::remove(partial, error);
        throw;
    }
}

}  // namespace engine
