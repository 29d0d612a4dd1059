#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

/// Typed values, read from memory and kept in prefs.db. All writes of one frame reach the disk together or not at all.
/// A value of another type than the one asked for reads as the fallback, and is logged once.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// Such numbers are kept as decimal text.
int64_t GetInt64(std::string_view key, int64_t fallback = 0);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, PrefValue value);
void Delete(std::string_view key);

/// Everything, copied.
std::map<std::string, PrefValue> All();

// The engine's side.

/// An empty folder keeps the values in memory only. A damaged file is set aside and the copy taken at the last good
/// launch is used. Throws `SetupError` when another game has the folder.
void Open(const std::filesystem::path& folder);
/// One transaction. A failure is reported, and its writes are tried again later.
void Commit();
/// Whether the commits have failed for more than a few seconds in a row: the player should know.
bool SavingFails();
/// Drops what was not committed, and lets go of the folder.
void Close();

}  // namespace Prefs
}  // namespace engine
