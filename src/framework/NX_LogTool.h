#pragma once

#include <string_view>

#include "platform/sdk/AndroidBridge.h"

/// Lines that only a developer's desktop shows.
namespace game::Nerox::NX_LogTool {

inline void LogErrorOnlyEditor(std::string_view msg) {
    if (Orvo::CurrentPlatform() == Orvo::EditorPlatform) Log::Error("{}", msg);
}

inline void LogOnlyEditor(std::string_view msg) {
    if (Orvo::CurrentPlatform() == Orvo::EditorPlatform) Log::Info("{}", msg);
}

}  // namespace game::Nerox::NX_LogTool
