#include "framework/NX_FileLog.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "engine/Application.h"
#include "framework/NX_IOTool.h"
#include "framework/Nx_Main.h"

namespace game::Nerox {
namespace {

namespace fs = std::filesystem;

constexpr int _retainLogFileNum = 5;

struct State {
    bool _inited = false;
    bool _checkedFile = false;
    bool HadAddLoopLog = false;
    bool reportedFailure = false;
    std::vector<std::string> _waitLogMsgs;
};
Global<State> state;

std::tm LocalNow() { return fmt::gmtime(static_cast<std::time_t>(ToInt64(Time::Wall() + Time::UtcOffsetSeconds()))); }

std::string TaggedLine(std::string_view text) {
    return fmt::format("{}[{:%H:%M:%S}] {}\n", NX_FileLog::Logo, LocalNow(), text);
}

/// A failure must not be logged as an exception: that would lead straight back here.
void Attempt(const std::function<void()>& fileOperation) {
    try {
        fileOperation();
    } catch (const std::exception& failure) {
        if (!std::exchange(state->reportedFailure, true)) Log::Problem("The log file is not kept: {}", failure.what());
    }
}

/// Today's file is spared, since it sorts among the oldest when the clock was set back.
void Prune(const fs::path& folder, const std::string& today) {
    if (!fs::exists(folder)) return;
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".txt") files.push_back(file);
    }
    std::ranges::sort(files);
    for (int i = 0; i < std::ssize(files) - _retainLogFileNum; ++i) {
        if (files[i].filename().string().find(today) == std::string::npos) Attempt([&] { fs::remove(files[i]); });
    }
}

void Append(std::string_view text) {
    if (Application::DataFolder().empty()) return;
    const fs::path folder = Application::DataFolder() / "NX_log";
    const std::string today = fmt::format("{:%Y-%m-%d}", LocalNow());
    if (!std::exchange(state->_checkedFile, true)) Attempt([&] { Prune(folder, today); });
    Attempt([&] { NX_IOTool::AppendWriteInFile(folder / (today + ".txt"), text); });
}

void OnLogEntry(const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) {
        Append(fmt::format("\n{}\n{}\n", entry.text, entry.stack));
        Log::Info("全局异常捕捉msg：{}   stack：{}", entry.text, entry.stack);
    } else if (entry.level == LogLevel::Error && entry.text.find(NX_FileLog::Logo) != std::string::npos) {
        Append(entry.text);
    }
}

Routine JoinWaitingLines() {
    for (;;) {
        co_await NextFrame();
        std::string block;
        for (const std::string& text : std::exchange(state->_waitLogMsgs, {})) block += TaggedLine(text);
        if (!block.empty()) Log::Error("{}", block);
    }
}

}  // namespace

void NX_FileLog::CheckInitListener() {
    if (!std::exchange(state->_inited, true)) Log::Listen(OnLogEntry);
}

void NX_FileLog::LogError(std::string_view msg) {
    CheckInitListener();
    Log::Error("{}", TaggedLine(msg));
}

void NX_FileLog::LogErrorLater(std::string_view msg) {
    // Texts from before the host existed wait for the first call that finds it.
    if (Nx_Main::instance && !std::exchange(state->HadAddLoopLog, true)) {
        Nx_Main::instance->HelpToStartCoroutine(JoinWaitingLines());
    }
    if (std::ranges::count(state->_waitLogMsgs, msg) == 0) state->_waitLogMsgs.emplace_back(msg);
}

}  // namespace game::Nerox
