#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// More than any file of the game's should hold.
inline constexpr size_t MostFileBytes = 1 << 20;

/// Nothing when it is missing. Only a regular file of at most `MostFileBytes` is read, as a pipe or a device could
/// hang the game or fill its memory. Throws `SetupError` naming the file and what is wrong with it.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The file holds either its old content or all of the new, which is written to a file made new beside it, so that
/// no link planted there leads the writing elsewhere. A failure is logged as a problem, and leaves nothing behind.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace host
