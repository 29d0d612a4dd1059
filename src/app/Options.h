#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace app {

inline constexpr const char* Title = "Tidy Diner";

struct Options {
    /// Empty for a throwaway save.
    std::filesystem::path dataFolder;
    /// Empty when there is none.
    std::filesystem::path settingsFile;
    std::optional<engine::IVec2> windowSize;
    std::string scene;
    bool verbose = false;
};

/// Answers nothing when it has printed the help. Throws `SetupError` on a bad option.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace app
