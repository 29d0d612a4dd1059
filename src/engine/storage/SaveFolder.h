#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/PrefsFile.h"

namespace engine {

/// The preferences on the disk: prefs.db, the copy from the last good launch, and the lock that keeps a second game
/// out.
class SaveFolder {
public:
    /// Throws `SetupError` when the folder cannot be used or is taken.
    explicit SaveFolder(const std::filesystem::path& folder);

    /// Throws `SetupError` when a save is there but the disk will not give it up: playing on would replace it. A save
    /// that is missing or damaged gives way to the copy, when there is one.
    PrefTable Load();
    /// Only of a file that `Load` found sound.
    void TakeBackup();
    /// Answers whether the keys are now on the disk. Only the first of a run of failures is reported.
    bool Store(const std::set<std::string>& keys, const PrefTable& values);
    /// The file must be written anew, whatever has changed.
    bool NeedsEverything() const { return needsEverything; }
    /// Before each commit: when the file at the path is no longer the one that is open, or is shorter than it was,
    /// everything is written into a new file there.
    void Verify();

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        off_t size;
    };

    PrefTable ReadFile();
    /// Why the file that was read cannot be played on, if it cannot.
    std::optional<std::string> Unwritable();
    /// Closes the file, to be opened again without the index of its log on the disk.
    void KeepIndexInMemory();
    /// Opens the file when it is not open.
    void Write(const std::set<std::string>& keys, const PrefTable& values);
    /// Takes note of the file that was just opened.
    void Remember();
    PrefTable LoadWithoutFile();
    PrefTable Recover(const std::string& reason);
    PrefTable GoOnFromBackup();
    /// Moves the file and its companions to a free name. A kill at any point leaves what leads to the last good state.
    void SetAside(const std::string& reason);

    std::filesystem::path path;
    std::filesystem::path backupPath;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock{nullptr, std::fclose};
    std::optional<PrefsFile> file;
    std::optional<Identity> opened;
    /// Whether the log's index is kept in memory rather than in a file beside the save.
    bool exclusive = false;
    bool needsEverything = false;
    bool failing = false;
};

}  // namespace engine
