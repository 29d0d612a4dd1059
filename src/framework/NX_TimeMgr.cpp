/*
 * Keeps calendar time by pairing one known time with a reading of the real clock and adding the
 * real seconds since. CorrectTime chooses between the local clock, the server and a mere
 * realignment; each that succeeds ends in SetTime, which renews the pair and sends NxSyncTime.
 * OnFrame turns frames into ticks that drive the loop events and watch for a new minute, hour or
 * day. SetTime and CheckCrossDay share one marker, the first midnight not yet announced.
 */
#include "framework/NX_TimeMgr.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "framework/NX_EventMgr.h"
#include "framework/Nx_Main.h"

namespace game::Nerox {
namespace {

constexpr double Day = NX_TimeMgr::ONE_DAY_SECONDS;
constexpr int LoopsInARun = 60;
constexpr float ServerRequestDelay = 2;
constexpr float ServerRetryDelay = 1;
/// A century: a wild answer of the server must not hang the game.
constexpr int MostMidnightsAtOnce = 36'525;
/// The end of the year 9999.
constexpr int64_t LatestTime = 253'402'300'799;

float RealNow() { return static_cast<float>(Time::Real()); }
// Floor also rounds negative times back: with a day of 86400 seconds, 90000 gives 86400 and -1
// gives -86400.
CalendarTime DayStart(CalendarTime time) { return std::floor(time / Day) * Day; }
const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Uses gmtime because the local path has already added the zone offset; a local conversion would
// add it twice.
std::tm Calendar(CalendarTime time) {
    return fmt::gmtime(static_cast<std::time_t>(std::clamp(ToInt64(std::floor(time)), -LatestTime, LatestTime)));
}

// Announces every midnight from `first` up to and including `now`, within the limit. It does
// nothing when `first` is still ahead.
void AnnounceMidnights(CalendarTime first, CalendarTime now) {
    for (int i = 0; i < MostMidnightsAtOnce && first + i * Day <= now; ++i) {
        const CalendarTime midnight = first + i * Day;
        NX_FileLog::LogError(fmt::format("跨天 =》 {0:%m/%d/%Y %H:%M:%S}", Calendar(midnight)));
        NX_EventMgr::Action(NxCrossDay{.DateTime = midnight});
    }
}

}  // namespace

void NX_TimeMgr::Init(UseLocalTime checkUseLocalFunc, GetServerTime getServerTimeFunc) {
    *_useLocalTime = std::move(checkUseLocalFunc);
    *_getServerTime = std::move(getServerTimeFunc);
    NX_FileLog::LogError("时间控制工具初始化");
    // Init and OnCreate may come in either order: whichever is second finds both the instance and
    // the functions, and starts the first correction.
    if (instance && !instance->_syncReady) instance->CorrectTime();
}

void NX_TimeMgr::OnCreate() {
    instance = this;
    if (!_syncReady) CorrectTime();
}

double NX_TimeMgr::CurrentTime() const {
    if (!_syncReady) NX_FileLog::LogError("时间控制工具还未同步时间，当前获取的可能是错误的");
    // If SetTime(1000) ran at real time 50, this gives 1003 at real time 53.
    return _curStandardOffsetSec + (RealNow() - _noteRealTime);
}

CalendarTime NX_TimeMgr::TodayStartTime() const { return DayStart(CurrentTime()); }

CalendarTime NX_TimeMgr::GetMonthlyStart() const {
    const CalendarTime today = TodayStartTime();
    // tm_mday counts from 1, so on the 15th 14 days are taken off.
    return today - (Calendar(today).tm_mday - 1) * Day;
}

void NX_TimeMgr::CorrectTime() {
    // Stays set until SetTime clears it. Meanwhile CheckCrossDay announces nothing and
    // CorrectTimeLater adds no second request.
    _inCorrecting = *_useLocalTime && *_getServerTime;
    if (_inCorrecting) CorrectTime(false);
}

void NX_TimeMgr::CorrectTime(bool force) {
    _curUseLocal = (*_useLocalTime)();
    // The first or a forced correction takes a new time at once. Otherwise local time is only
    // realigned, and the server is asked after a delay.
    const bool afresh = force || !_syncReady;
    if (_curUseLocal && afresh) {
        SetTime(Time::Wall() + Time::UtcOffsetSeconds());
        NX_FileLog::LogError("强制同步本地时间成功");
        _hadUseGm = false;
    } else if (_curUseLocal) {
        AlignCacheTime();
    } else if (afresh) {
        CorrectServerTime();
    } else {
        NX_FileLog::LogError("稍后同步服务器时间");
        AfterRealSeconds(ServerRequestDelay, &NX_TimeMgr::CorrectServerTime);
    }
}

void NX_TimeMgr::CorrectTimeLater() {
    // Only the call that finds the flag unset schedules a correction, so repeated calls merge into
    // one.
    if (!std::exchange(_inCorrecting, true)) AfterRealSeconds(0, &NX_TimeMgr::CorrectTime);
}

void NX_TimeMgr::CheckCorrectTime() {
    NX_FileLog::LogError(
        fmt::format("CheckCorrectTime=> 时间工具当前是否使用本地时间:{0}  业务判断是否使用本地时间：{1}",
                    FlagText(_curUseLocal), FlagText((*_useLocalTime)())));
    // A change of source must be forced: an unforced switch to local time would merely realign the
    // server's time.
    if ((*_useLocalTime)() != _curUseLocal) CorrectTime(true);
}

void NX_TimeMgr::CorrectServerTime() {
    const Callback<CalendarTime> answered(this, [this](CalendarTime now) {
        SetTime(now);
        NX_FileLog::LogError("同步服务器时间成功");
        _hadUseGm = false;
    });
    // Leaves _inCorrecting as it is and asks again after a second, until an answer comes.
    const Callback<> failed(this, [this] {
        NX_FileLog::LogError("同步服务器时间失败，稍后重新申请同步");
        AfterRealSeconds(ServerRetryDelay, &NX_TimeMgr::CorrectServerTime);
    });
    (*_getServerTime)(answered, failed);
}

void NX_TimeMgr::AfterRealSeconds(float seconds, void (NX_TimeMgr::*method)()) {
    Nx_Main::instance->StartCoroutine(Callback<>(this, method), seconds, true);
}

void NX_TimeMgr::SetTime(CalendarTime now) {
    // Must come before the fields below change, while CurrentTime still gives the old time.
    if (_syncReady) NX_FileLog::LogError(fmt::format("与旧时间差异：{0:.15G}秒", now - CurrentTime()));
    _noteRealTime = RealNow();
    _curStandardOffsetSec = now;
    _nextDayStandardOffsetSec = DayStart(now) + Day;
    // Renewed here so that FollowClock does not report the jump itself as a new hour or minute.
    _curHour = Calendar(now).tm_hour;
    _curMin = Calendar(now).tm_min;
    _inCorrecting = false;

    // A midnight that passed during the correction, or that it jumps over, is still due.
    const CalendarTime due = _firstUnannouncedMidnight;
    // The marker never moves back, so a clock set back over a midnight does not announce it twice.
    // A jump from day 3 into day 6 announces days 4, 5 and 6. The first sync announces none.
    _firstUnannouncedMidnight = std::max(due, _nextDayStandardOffsetSec);
    if (std::exchange(_syncReady, true)) AnnounceMidnights(due, now);
    NX_EventMgr::Action(NxSyncTime{});
}

void NX_TimeMgr::AlignCacheTime() {
    // Leaves the time as it is, but moves the real seconds passed into the offset and renews the
    // next day's start.
    SetTime(CurrentTime());
    NX_FileLog::LogError("校准本地缓存时间成功");
}

void NX_TimeMgr::Shift(double seconds) {
    // Makes the hourly step realign instead of correcting, which could replace the shifted time
    // with the server's.
    _hadUseGm = true;
    _curStandardOffsetSec += seconds;
    CheckCrossDay();
    AlignCacheTime();
}

void NX_TimeMgr::OnFrame() {
    _curCount += Time::UnscaledDelta();
    if (_curCount < 1) return;
    // Keeps the fraction and drops whole seconds: a frame of 3.4 seconds gives one tick and leaves
    // 0.4.
    _curCount = std::fmod(_curCount, 1.0f);
    CountLoops();
    if (_syncReady) FollowClock();
}

// Counts ticks, not calendar time: a minute loop comes every 60 ticks and an hour loop every 60
// minute loops.
void NX_TimeMgr::CountLoops() {
    NX_EventMgr::Action(NxSecLoop{});
    if (++_loopSec % LoopsInARun != 0) return;
    NX_EventMgr::Action(NxMinLoop{});
    if (++_loopMin % LoopsInARun != 0) return;
    NX_EventMgr::Action(NxHourLoop{});
    _hadUseGm ? AlignCacheTime() : CorrectTime();
}

void NX_TimeMgr::FollowClock() {
    const std::tm now = Calendar(CurrentTime());
    // Stores the new value before sending, and a jump over several minutes gives one event.
    if (std::exchange(_curMin, now.tm_min) != now.tm_min) NX_EventMgr::Action(NxMinuteChange{});
    if (std::exchange(_curHour, now.tm_hour) != now.tm_hour) NX_EventMgr::Action(NxHourChange{});
    if (!CheckCrossDay()) return;
    // The server's answer would undo a tester's shift.
    const bool keepsShift = _hadUseGm && *_useLocalTime && !(*_useLocalTime)();
    // With local time and a synced clock CorrectTime only realigns, so a shift survives there too.
    keepsShift ? AlignCacheTime() : CorrectTime();
}

bool NX_TimeMgr::CheckCrossDay() {
    // Midnights held back during a correction are announced by the SetTime that ends it.
    if (!_syncReady || _inCorrecting || RemainNextDay() > 0) return false;
    const CalendarTime now = CurrentTime();
    AnnounceMidnights(_firstUnannouncedMidnight, now);
    // Does not renew _nextDayStandardOffsetSec, so both callers go on to realign or correct.
    _firstUnannouncedMidnight = std::max(_firstUnannouncedMidnight, DayStart(now) + Day);
    return true;
}

}  // namespace game::Nerox
