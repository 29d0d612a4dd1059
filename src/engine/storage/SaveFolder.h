#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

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

private:
    PrefTable ReadFile();
    PrefTable LoadWithoutFile();
    PrefTable Recover(const std::string& reason);
    PrefTable GoOnFromBackup();
    /// Moves the file and its companions to a free name. A kill at any point leaves what leads to the last good state.
    void SetAside(const std::string& reason);

    std::filesystem::path path;
    std::filesystem::path backupPath;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock{nullptr, std::fclose};
    std::optional<PrefsFile> file;
    bool needsEverything = false;
    bool failing = false;
};

}  // namespace engine
