#pragma once

#include <optional>
#include <string>

/// For tools that run in the project's own folder. An asset path starts with the asset folder: "assets/shop.json".
namespace game::Nerox::NX_PathTools {

/// The folder that holds the asset folder, with its closing separator.
const std::string& RootPath();
std::string AssetPath2FullPath(const std::string& assetPath);
/// Nothing for an empty path.
std::optional<std::string> FullPath2AssetPath(std::string fullPath);

/// The file's name, and in `ex` its extension. Both are empty unless the name has exactly one dot.
std::string Path2FileName(const std::string& filePath, std::string& ex);
std::string AssetPath2FileName(const std::string& assetPath, std::string& ex);
bool ExistsAssetFile(const std::string& assetPath);

/// With forward slashes only.
std::string Combine(const std::string& a, const std::string& b);

}  // namespace game::Nerox::NX_PathTools
