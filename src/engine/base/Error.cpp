/*
 * Turns exceptions into log entries with a call stack. An Error captures its stack while it is
 * constructed, before unwinding removes the frames; other exceptions get the stack of the place
 * that reports them.
 */
#include "engine/base/Error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>

#include "engine/base/Demangle.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::string FunctionAt(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_sname) return "?";
    return Demangled(info.dli_sname);
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), stack(CaptureStack()) {}

std::string CaptureStack() {
    std::array<void*, 20> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string text;
    // Frame 0 is CaptureStack itself, so the listing starts with its caller.
    for (int i = 1; i < count; ++i) text += "  at " + FunctionAt(frames[static_cast<size_t>(i)]) + "\n";
    return text;
}

void ReportCurrentException() noexcept {
    try {
        // Rethrows so that the handlers can sort it by type. Error derives from std::exception, so
        // its handler must come first.
        throw;
    } catch (const Error& error) {
        Log::Write({LogLevel::Exception, error.what(), error.Stack()});
    } catch (const std::exception& error) {
        Log::Write({LogLevel::Exception, error.what(), CaptureStack()});
    } catch (...) {
        Log::Write({LogLevel::Exception, "Unknown exception", CaptureStack()});
    }
}

}  // namespace engine
