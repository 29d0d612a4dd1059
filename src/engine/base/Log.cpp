#include "engine/base/Log.h"

#include <deque>

#include "engine/base/Error.h"
#include "engine/base/Global.h"

namespace engine {
namespace {

// A listener that answers every entry with another one would otherwise never return.
constexpr int MaxNesting = 3;

Global<std::deque<Log::Listener>> listeners;
int nesting = 0;

}  // namespace

void Log::Listen(Listener listener) { listeners->push_back(std::move(listener)); }

void Log::Write(const LogEntry& entry) noexcept {
    if (nesting >= MaxNesting) return;
    ++nesting;
    for (size_t i = 0, count = listeners->size(); i < count; ++i) Guarded([&] { (*listeners)[i](entry); });
    --nesting;
}

}  // namespace engine
