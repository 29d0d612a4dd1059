/*
 * Turns asset paths into full paths and back by joining or cutting the root folder's text, and
 * takes file names apart. The root is worked out once and then cached.
 */
#include "framework/NX_PathTools.h"

#include <filesystem>

#include "core/Game.h"
#include "engine/Application.h"

namespace game::Nerox::NX_PathTools {
namespace {

namespace fs = std::filesystem;

Global<std::string> _rootPath;

// Joining an empty part would add a separator, "a" becoming "a/", so `a` is returned as it is.
std::string Joined(const std::string& a, const std::string& b) { return b.empty() ? a : (fs::path(a) / b).string(); }

}  // namespace

const std::string& RootPath() {
    // remove_filename keeps the closing separator: "/p/assets" gives "/p/".
    if (_rootPath->empty()) *_rootPath = Application::AssetFolder().remove_filename().string();
    return *_rootPath;
}

std::string AssetPath2FullPath(const std::string& assetPath) { return Joined(RootPath(), assetPath); }

std::optional<std::string> FullPath2AssetPath(std::string fullPath) {
    if (fullPath.empty()) return std::nullopt;
    const std::string& root = RootPath();
    // Cuts the root wherever it occurs, so with root "/p/", "/p/assets/a.json" becomes
    // "assets/a.json". An empty root would be found forever, hence the check.
    for (size_t at = fullPath.find(root); !root.empty() && at != std::string::npos; at = fullPath.find(root, at)) {
        fullPath.erase(at, root.size());
    }
    return fullPath;
}

std::string Path2FileName(const std::string& filePath, std::string& ex) {
    const std::vector<std::string> pieces = Split(fs::path(filePath).filename().string(), '.');
    ex = pieces.size() == 2 ? pieces[1] : "";
    return pieces.size() == 2 ? pieces[0] : "";
}

std::string AssetPath2FileName(const std::string& assetPath, std::string& ex) {
    return Path2FileName(AssetPath2FullPath(assetPath), ex);
}

bool ExistsAssetFile(const std::string& assetPath) {
    std::error_code unreadable;
    // The overload with an error code answers false where the other would throw.
    return fs::is_regular_file(AssetPath2FullPath(assetPath), unreadable);
}

std::string Combine(const std::string& a, const std::string& b) {
    std::string path = Joined(a, b);
    // Comes after the join, which puts in a backslash on Windows.
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace game::Nerox::NX_PathTools
