#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The file holds either its old content or all of the new. A failure is logged as a problem.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace host
