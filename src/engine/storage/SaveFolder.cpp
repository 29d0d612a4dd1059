#include "engine/storage/SaveFolder.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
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
    if (!Exists(path)) {
        needsEverything = true;
        return {};
    }
    try {
        return ReadFile();
    } catch (const PrefsFile::Failure& failure) {
        if (failure.damaged) return Recover(failure.what());
        throw SetupError(fmt::format("Cannot read {} ({}): check the disk and the file's permissions", path.string(),
                                     failure.what()));
    }
}

PrefTable SaveFolder::ReadFile() {
    try {
        return file.emplace(path).Read();
    } catch (const PrefsFile::Failure& failure) {
        if (failure.damaged) throw;
        return file.emplace(path, PrefsFile::Access::Exclusive).Read();
    }
}

void SaveFolder::TakeBackup() {
    if (needsEverything) return;
    try {
        file->CopyTo(backupPath);
    } catch (const PrefsFile::Failure& failure) {
        Log::Problem("Cannot copy the save to {}: {}", backupPath.string(), failure.what());
    }
}

PrefTable SaveFolder::Recover(const std::string& reason) {
    SetAside(reason);
    try {
        if (Exists(backupPath)) {
            PrefTable values = PrefsFile(backupPath).Read();
            Log::Problem("Going on from the copy taken at the last good launch");
            return values;
        }
    } catch (const PrefsFile::Failure& failure) {
        Log::Problem("Cannot read {} either: {}", backupPath.string(), failure.what());
    }
    Log::Problem("There is no copy to go on from: starting a new game");
    return {};
}

void SaveFolder::SetAside(const std::string& reason) {
    file.reset();
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::error_code error;
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::rename(path.string() + companion, aside + companion, error);
    }
    fs::rename(path, aside, error);
    if (error) {
        throw SetupError(fmt::format("{} is damaged and cannot be set aside ({}): move it away by hand", path.string(),
                                     error.message()));
    }
    // Should the next write never happen, an empty file leads to the copy again. A missing one would mean a new game.
    std::ofstream(path).close();
    needsEverything = true;
    Log::Problem("{} is damaged ({}) and was set aside as {}", path.string(), reason, aside);
}

bool SaveFolder::Store(const std::set<std::string>& keys, const PrefTable& values) {
    try {
        if (!file) file.emplace(path);
        file->Write(keys, values);
        if (failing) Log::Problem("Saving works again");
        needsEverything = failing = false;
        return true;
    } catch (const PrefsFile::Failure& failure) {
        if (!std::exchange(failing, true)) {
            Log::Problem("Cannot save to {} ({}); the game keeps trying", path.string(), failure.what());
        }
        if (failure.damaged && !needsEverything) Guarded([&] { SetAside(failure.what()); });
        return false;
    }
}

}  // namespace engine
