/*
 * Converts the platform's steady and system clocks to seconds as doubles, and looks up the local
 * offset afresh at each call.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

template <class Source>
double SecondsOf() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

double SystemClock::RealSeconds() const { return SecondsOf<std::chrono::steady_clock>(); }
double SystemClock::WallSeconds() const { return SecondsOf<std::chrono::system_clock>(); }

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion gives 0, so local time then equals UTC.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace engine
