#pragma once

#include <string_view>

namespace game::Nerox {

/// Appends every exception, and every error that carries the tag, to NX_log/yyyy-MM-dd.txt in the data folder. Before
/// its first write in a run it deletes all but the five newest files. A file that cannot be written or deleted is
/// reported once and does no other harm.
class NX_FileLog {
public:
    static constexpr char Logo[] = "[NX_FileLog]";

    NX_FileLog() = delete;

    /// A start-up hook. Starts listening to the log, once.
    static void CheckInitListener();
    static void LogError(std::string_view msg);
    /// Written in the next frame; equal texts of one frame become one line.
    static void LogErrorLater(std::string_view msg);
};

}  // namespace game::Nerox
