/*
 * Each call opens its own binary stream, so bytes reach the disk unchanged and the reader must
 * strip the '\r' of Windows line ends itself. Both writers share one helper and differ only in
 * whether they append or truncate.
 */
#include "framework/NX_IOTool.h"

#include <fstream>

#include "engine/base/Error.h"

namespace game::Nerox {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& filePath, std::string_view text, std::ios::openmode mode) {
    // A bare name such as "a.txt" has no parent, so there is no folder to create.
    if (filePath.has_parent_path()) fs::create_directories(filePath.parent_path());
    std::ofstream file(filePath, mode | std::ios::binary);
    file << text;
    // Closing flushes the buffer, so the check below also catches a write that fails only then, as
    // on a full disk.
    file.close();
    if (!file) throw engine::Error("Cannot write " + filePath.string());
}

}  // namespace

void NX_IOTool::AppendWriteInFile(const fs::path& filePath, std::string_view msg) {
    Write(filePath, msg, std::ios::app);
}

void NX_IOTool::WriteInFile(const fs::path& filePath, std::string_view msg) { Write(filePath, msg, std::ios::trunc); }

void NX_IOTool::ReadFileByLines(const fs::path& filePath, const std::function<bool(const std::string&)>& func) {
    if (!func) return;
    std::ifstream file(filePath, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        func(line);
    }
    // A file that did not open ends the loop without eof, so this one test covers both a failed
    // open and a failed read.
    if (!file.eof()) throw engine::Error("Cannot read " + filePath.string());
}

double NX_IOTool::GetFileSizeInKB(const fs::path& filePath) {
    return static_cast<double>(fs::file_size(filePath)) / 1024;
}

}  // namespace game::Nerox
