#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Text files. No file stays open between calls, and every failure throws.
namespace game::Nerox::NX_IOTool {

// Both create the file's folder when it is missing.
void AppendWriteInFile(const std::filesystem::path& filePath, std::string_view msg);
void WriteInFile(const std::filesystem::path& filePath, std::string_view msg);

/// Reads to the end, whatever `func` answers.
void ReadFileByLines(const std::filesystem::path& filePath, const std::function<bool(const std::string&)>& func);
double GetFileSizeInKB(const std::filesystem::path& filePath);

}  // namespace game::Nerox::NX_IOTool
