#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

/// Errors are routine diagnostics. An exception is a defect. A problem is the machine's (a full disk), and is shown
/// to the user.
enum class LogLevel { Info, Warning, Error, Exception, Problem };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string stack;  ///< Exceptions only.
};

/// Main thread only.
namespace Log {

using Listener = std::function<void(const LogEntry&)>;

/// The log event. A listener stays until the engine shuts down, and may itself write to the log.
void Listen(Listener listener);
void Write(const LogEntry& entry) noexcept;

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Problem(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Problem, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace Log
}  // namespace engine
