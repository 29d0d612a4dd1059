#include "engine/storage/SaveFolder.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/StopPoint.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// What SQLite keeps beside a file: its log, the log's index, and the journal of an older form.
constexpr std::array Companions{"-wal", "-shm", "-journal"};

/// Whether anything stands there, a link that leads nowhere included.
bool IsThere(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool IsRegular(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// SQLite opens these without asking what they are, so a pipe there would hang the game, and a folder or a link would
/// keep it from saving. Answers the first that is neither missing nor a plain file.
std::optional<std::string> StrangeCompanion(const fs::path& file) {
    for (const char* companion : Companions) {
        std::string name = file.string() + companion;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(name, error).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular) return name;
    }
    return std::nullopt;
}

void RefuseStrangeCompanion(const fs::path& file) {
    if (const std::optional<std::string> strange = StrangeCompanion(file)) {
        throw SetupError(fmt::format("{} is not a regular file: move it away", *strange));
    }
}

/// The first free name of the form prefs.db.damaged-1.
std::string AsideName(const fs::path& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (!IsThere(aside)) return aside;
    }
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& folder) : path(folder / "prefs.db"), backupPath(folder / "prefs.backup.db") {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Locking the folder itself needs no room on the disk, and ends with the process however that ends.
    lock.reset(std::fopen((folder / ".").c_str(), "re"));
    if (!lock) {
        throw SetupError(fmt::format("Cannot use the data folder {} ({}): choose another with --data", folder.string(),
                                     std::strerror(errno)));
    }
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw SetupError(
            fmt::format("Another game is using {}: close it, or choose another folder with --data", folder.string()));
    }
}

PrefTable SaveFolder::Load() {
    if (!IsThere(path)) return LoadWithoutFile();
    // A pipe or a device would hang the game or never end; a link is followed to a file, but never to anything else.
    if (!IsRegular(path)) {
        throw SetupError(fmt::format("{} is not a regular file: move it away", path.string()));
    }
    RefuseStrangeCompanion(path);
    try {
        PrefTable values = ReadFile();
        if (const std::optional<std::string> reason = Unwritable()) {
            // Playing on would lose all that is played: the same values go into a new file that takes writes.
            SetAside(*reason);
            Log::Problem("The save is written anew");
        }
        return values;
    } catch (const PrefsFile::Failure& failure) {
        if (failure.damaged) return Recover(failure.what());
        throw SetupError(fmt::format("Cannot read {} ({}): check the disk and the file's permissions", path.string(),
                                     failure.what()));
    }
}

PrefTable SaveFolder::ReadFile() {
    try {
        PrefTable values = file.emplace(path).Read();
        Remember();
        return values;
    } catch (const PrefsFile::Failure& failure) {
        if (failure.damaged) throw;
        KeepIndexInMemory();
        PrefTable values = file.emplace(path, PrefsFile::Access::Exclusive).Read();
        Remember();
        return values;
    }
}

std::optional<std::string> SaveFolder::Unwritable() {
    std::error_code error;
    // The copy is replaced at each launch: the game would go on writing to the one that was replaced.
    if (fs::equivalent(path, backupPath, error)) return "it is the copy itself";
    try {
        file->TryWrite();
    } catch (const PrefsFile::Failure& failure) {
        // A full disk may have room later; a file or folder that refuses writes will not change by itself.
        if (failure.Refused()) return fmt::format("it cannot be written ({})", failure.what());
    }
    return std::nullopt;
}

void SaveFolder::Remember() {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        opened = Identity{status.st_dev, status.st_ino, status.st_size};
    } else {
        opened.reset();
    }
}

void SaveFolder::Verify() {
    if (!file || !opened) return;
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && status.st_dev == opened->device && status.st_ino == opened->inode &&
        status.st_size >= opened->size) {
        // The file grows when the log is folded into it, and never shrinks.
        opened->size = status.st_size;
        return;
    }
    Log::Problem("{} was deleted, replaced or cut short while the game ran: the whole save is written there anew",
                 path.string());
    file.reset();
    opened.reset();
    needsEverything = true;
    if (IsThere(path)) Guarded([&] { SetAside("it is not the file that the game had open"); });
}

PrefTable SaveFolder::LoadWithoutFile() {
    needsEverything = true;
    // SQLite drops a log that was left without its file, as it would otherwise be applied to the new one.
    if (!IsThere(backupPath)) return {};
    Log::Problem("{} is missing", path.string());
    return GoOnFromBackup();
}

void SaveFolder::TakeBackup() {
    if (needsEverything) return;
    try {
        try {
            file->CopyTo(backupPath);
        } catch (const PrefsFile::Failure& failure) {
            if (!failure.DiskFull() || exclusive) throw;
            KeepIndexInMemory();
            file.emplace(path, PrefsFile::Access::Exclusive).Read();
            Remember();
            file->CopyTo(backupPath);
        }
    } catch (const PrefsFile::Failure& failure) {
        Log::Problem("Cannot copy the save to {}: {}", backupPath.string(), failure.what());
    }
}

PrefTable SaveFolder::Recover(const std::string& reason) {
    SetAside(fmt::format("it is damaged ({})", reason));
    return GoOnFromBackup();
}

PrefTable SaveFolder::GoOnFromBackup() {
    if (IsThere(backupPath)) RefuseStrangeCompanion(backupPath);
    try {
        if (IsThere(backupPath)) {
            if (!IsRegular(backupPath)) throw PrefsFile::Failure("it is not a regular file", false);
            PrefTable values = PrefsFile(backupPath).Read();
            Log::Problem("Going on from the copy taken at the last good launch");
            return values;
        }
    } catch (const PrefsFile::Failure& failure) {
        Log::Problem("Cannot read the copy {} ({})", backupPath.string(), failure.what());
        // Otherwise the next launch would copy the new game over it.
        std::error_code error;
        if (failure.damaged) fs::rename(backupPath, AsideName(backupPath), error);
    }
    Log::Problem("There is no copy to go on from: starting a new game");
    return {};
}

void SaveFolder::SetAside(const std::string& reason) {
    file.reset();
    opened.reset();
    const std::string aside = AsideName(path);
    std::error_code error;
    // The file goes first: a missing file leads to the copy, whereas the file alone would be read without its log.
    if (IsThere(path)) fs::rename(path, aside, error);
    if (error) {
        throw SetupError(fmt::format("{} cannot be set aside ({}), and {}: move it away by hand", path.string(),
                                     error.message(), reason));
    }
    StopPoint("save-set-aside");
    for (const char* companion : Companions) {
        if (IsThere(path.string() + companion)) fs::rename(path.string() + companion, aside + companion, error);
        if (error) {
            throw SetupError(fmt::format("Cannot move {}{} away ({}): move it away by hand", path.string(), companion,
                                         error.message()));
        }
    }
    needsEverything = true;
    Log::Problem("{} was set aside as {}: {}", path.string(), aside, reason);
}

void SaveFolder::KeepIndexInMemory() {
    // The log's index takes 32 KB of the disk. Kept in memory, it leaves that room to the log and the copy, while the
    // lock on the folder still keeps a second game out.
    file.reset();
    opened.reset();
    std::error_code ignored;
    fs::remove(path.string() + "-shm", ignored);
    exclusive = true;
}

void SaveFolder::Write(const std::set<std::string>& keys, const PrefTable& values) {
    if (!file) {
        if (const std::optional<std::string> strange = StrangeCompanion(path)) {
            throw PrefsFile::Failure(fmt::format("{} is not a regular file", *strange), false);
        }
        file.emplace(path, exclusive ? PrefsFile::Access::Exclusive : PrefsFile::Access::Shared);
        Remember();
    }
    file->Write(keys, values);
}

bool SaveFolder::Store(const std::set<std::string>& keys, const PrefTable& values) {
    try {
        try {
            Write(keys, values);
        } catch (const PrefsFile::Failure& failure) {
            if (!failure.DiskFull() || exclusive) throw;
            KeepIndexInMemory();
            Write(keys, values);
        }
        if (failing) Log::Problem("Saving works again");
        needsEverything = failing = false;
        return true;
    } catch (const PrefsFile::Failure& failure) {
        if (!std::exchange(failing, true)) {
            Log::Problem("Cannot save to {} ({}); the game keeps trying", path.string(), failure.what());
        }
        if (failure.damaged && !needsEverything)
            Guarded([&] { SetAside(fmt::format("it is damaged ({})", failure.what())); });
        return false;
    }
}

}  // namespace engine
