/*
 * Measures real time under names and logs it. Start sets both marks of a name, Note moves only the
 * lap mark, and End reads the start mark and resets both. TryLog needs no started name, as its
 * caller keeps the mark.
 */
#include "framework/NX_TimeAnaly.h"

#include <map>

#include "core/Game.h"

namespace game::Nerox {
namespace {

/// Turns every stopwatch off.
constexpr bool _allowLog = true;
constexpr int WatchedId = 88;

struct Marks {
    float startTime = 0;
    float noteTime = 0;
};
Global<std::map<std::string, Marks>> stopwatches;

float StopwatchNow() { return static_cast<float>(Time::Real()); }
std::string Since(float mark) { return FloatText(StopwatchNow() - mark); }

// Uses find because operator[] would quietly create a stopwatch with zero marks.
Marks& Started(const std::string& logo) {
    const auto found = stopwatches->find(logo);
    if (found == stopwatches->end()) throw Error("No stopwatch was started under the name " + logo);
    return found->second;
}

}  // namespace

void NX_TimeAnaly::Start(const std::string& logo) {
    if (_allowLog) (*stopwatches)[logo] = {StopwatchNow(), StopwatchNow()};
}

void NX_TimeAnaly::Note(const std::string& logo, const std::string& stepLogo) {
    if (!_allowLog) return;
    // Swaps in the new lap mark and keeps the old one. Start at 10, Notes at 12 and 15 and End at
    // 16 log about 2, 3 and 6 seconds.
    const float lastLap = std::exchange(Started(logo).noteTime, StopwatchNow());
    Log::Error("[TimeNote]==【{0}】===>({1}): {2}", logo, stepLogo, Since(lastLap));
}

void NX_TimeAnaly::End(const std::string& logo) {
    if (!_allowLog) return;
    // The entry stays with zero marks; erasing it would make a later Note or End throw.
    const Marks marks = std::exchange(Started(logo), {});
    Log::Error("[TimeNote]==【{0}】===>总耗时: {1}", logo, Since(marks.startTime));
}

void NX_TimeAnaly::TryLog(const std::string& logo, float pastNoteTime) {
    if (_allowLog) Log::Error("[TimeNote]==【{0}】===>耗时: {1}", logo, Since(pastNoteTime));
}

void NX_TimeAnaly::TryLogSpc(const std::string& logo, float pastNoteTime, int id) {
    if (id == WatchedId) TryLog(logo, pastNoteTime);
}

}  // namespace game::Nerox
