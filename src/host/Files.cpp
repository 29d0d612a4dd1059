/*
 * Reads small files whole and replaces files in one step, through POSIX calls. A read opens the
 * file first and checks the open descriptor, so what was checked is also what is read. A write
 * fills a neighbouring file, flushes it and renames it over the target. Failed reads throw, except
 * for a missing file, while failed writes are logged.
 */
#include "host/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace host {
namespace {

using engine::SetupError;

/// Closes on every way out.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    // A copy would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number; }

private:
    int number;
};

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view reason) {
    throw SetupError(fmt::format("{} cannot be read: {}", file.string(), reason));
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // `write` may take only a part: if it accepts 4 of 10 bytes, the next round offers the
        // other 6.
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Opening a pipe without a writer would wait for one.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (opened.Number() < 0) {
        if (errno == ENOENT) return std::nullopt;
        Refuse(file, std::strerror(errno));
    }
    struct stat status {};
    if (fstat(opened.Number(), &status) != 0) Refuse(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) Refuse(file, "it is not a regular file");

    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t count = read(opened.Number(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Refuse(file, std::strerror(errno));
        if (count == 0) return content;
        content.append(buffer, static_cast<size_t>(count));
        // Checked after each block and not against the size in `status`, so a file that grows
        // meanwhile is stopped too.
        if (content.size() > MostFileBytes) Refuse(file, fmt::format("it is larger than {} bytes", MostFileBytes));
    }
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    // Beside the target, because `rename` cannot cross from one file system to another.
    const std::string partial = file.string() + ".partial";
    // A partial file of a write that was cut short, or anything planted in its place, goes first.
    const bool cleared = unlink(partial.c_str()) == 0 || errno == ENOENT;
    bool written = false;
    if (cleared) {
        const Descriptor created(open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        // Flushed before the rename, or a power cut could leave the final name on incomplete
        // content.
        written = created.Number() >= 0 && WriteAll(created.Number(), content) && fsync(created.Number()) == 0;
    }
    // Kept before later calls can change `errno`; when only the rename fails, its own `errno` is
    // reported instead.
    const int cause = errno;
    if (written && rename(partial.c_str(), file.c_str()) == 0) return;
    engine::Log::Problem("Cannot write {}: {}", file.string(), std::strerror(written ? errno : cause));
    if (cleared) unlink(partial.c_str());
}

}  // namespace host
