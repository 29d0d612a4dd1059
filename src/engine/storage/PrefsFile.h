#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/storage/Prefs.h"

struct sqlite3;

namespace engine {

struct PrefKeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using PrefTable = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

/// One SQLite file of preferences. Every operation throws `Failure`.
class PrefsFile {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& message, bool damaged, int code = 0)
            : std::runtime_error(message), damaged(damaged), code(code) {}
        /// The content is at fault, not the disk: trying again will not help.
        bool damaged;
        /// SQLite's primary result code, or 0.
        int code;

        /// The file or the folder will not take writes, however much room there is.
        bool Refused() const;
        bool DiskFull() const;
    };

    /// An exclusive file shuts out readers, but needs no room on the disk to be read.
    enum class Access { Shared, Exclusive };

    explicit PrefsFile(const std::filesystem::path& file, Access access = Access::Shared);

    /// Checks the whole file first. One that was never written counts as damaged, and so does one that holds anything
    /// but the table of preferences, such as a trigger: a save carries values, never code.
    PrefTable Read();
    /// Rewrites the header as it is, so that a file that opens but will not take writes is known at once.
    void TryWrite();
    /// One transaction. A key that `values` lacks is deleted.
    void Write(const std::set<std::string>& keys, const PrefTable& values);
    /// Replaces `target` only with a complete copy.
    void CopyTo(const std::filesystem::path& target);

private:
    void Execute(const char* sql);
    void CheckSchema();
    void Prepare();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    bool exclusive;
    bool readyForWrites = false;
};

}  // namespace engine
