#pragma once

#include <sys/mount.h>

#include <fstream>
#include <string>

#include "support/TestWorld.h"

namespace test {

/// A file system of its own and of that size, while it lives. Mounting one needs a right that a test machine may lack.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& size)
        : mounted(mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) == 0) {
    }
    ~SmallDisk() {
        if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    const std::filesystem::path& Path() const { return folder.Path(); }

    /// Takes all the room that is left, until `Empty`.
    void Fill() const {
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    void Empty() const { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return folder.Path() / "filler"; }

    TempFolder folder;
    bool mounted;
};

}  // namespace test
