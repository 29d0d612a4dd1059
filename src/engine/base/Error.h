#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// An exception that remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    const std::string& Stack() const { return stack; }

private:
    std::string stack;
};

/// A problem that the user must mend (a missing font, a save folder in use). Its message is one line saying what to do.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The calling functions, one a line. Slow.
std::string CaptureStack();

/// Hands the exception being handled to the log. Only valid inside a catch block.
void ReportCurrentException() noexcept;

/// Runs game code: whatever it throws ends it, is logged, and goes no further.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace engine
