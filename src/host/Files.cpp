#include "host/Files.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace host {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || std::filesystem::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const std::string partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream << content;
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(partial, file, error);
    if (!stream || error) engine::Log::Problem("Cannot write {}", file.string());
}

}  // namespace host
