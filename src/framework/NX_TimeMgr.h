#pragma once

#include <cstdint>
#include <functional>

#include "core/Game.h"

namespace game::Nerox {

/// A date and time: seconds since 1970 began, in the time zone of whoever supplied it.
using CalendarTime = double;

/// A clock for game logic, which follows the device or a server. Between synchronisations it runs on real time, so
/// changing the device's clock does not move it. It announces seconds, minutes, hours and midnights on `NX_EventMgr`,
/// and corrects itself every hour and at midnight.
class NX_TimeMgr final : public Component {
public:
    using UseLocalTime = std::function<bool()>;
    /// Must answer on the main thread, now or later.
    using GetServerTime = std::function<void(std::function<void(CalendarTime)> success, std::function<void()> failure)>;

    /// In ticks of 100 ns.
    static constexpr int64_t ONE_DAY = 864'000'000'000;
    static constexpr int ONE_MINUTE_SECONDS = 60;
    static constexpr int ONE_HOUR_SECONDS = 3600;
    static constexpr int ONE_DAY_SECONDS = 86400;

    /// The one created last.
    static Ref<NX_TimeMgr> Instance() { return instance; }
    static void Init(UseLocalTime checkUseLocalFunc, GetServerTime getServerTimeFunc);

    static CalendarTime GetDateTimeMilliseconds(int64_t timestamp) { return static_cast<double>(timestamp) / 1000; }
    /// From UTC to UTC+8.
    static CalendarTime GetDateTimeMilliseconds_add8(int64_t timestamp) {
        return GetDateTimeMilliseconds(timestamp) + 8 * ONE_HOUR_SECONDS;
    }

    // Before the first synchronisation these count from 1970, and say so in the file log.
    double CurrentTime() const;
    double RemainNextDay() const { return _nextDayStandardOffsetSec - CurrentTime(); }
    CalendarTime TodayDateAllTime() const { return CurrentTime(); }
    CalendarTime TodayStartTime() const;
    CalendarTime TodayDateTime() const { return TodayStartTime(); }
    CalendarTime GetMonthlyStart() const;

    bool CurUseLocal() const { return _curUseLocal; }

    /// Does nothing before `Init`.
    void CorrectTime();
    /// Only a forced correction reads the device's clock a second time. Throws before `Init`.
    void CorrectTime(bool force);
    /// Does nothing while a correction is under way.
    void CorrectTimeLater();
    /// Forces a correction when the choice of source has changed.
    void CheckCorrectTime();

    // For testers. A shift lasts until the next forced or server synchronisation.
    void GmAddSec(int add) { Shift(add); }
    void GmSubSec(int sub) { Shift(-static_cast<double>(sub)); }
    void GmResetTime() { CorrectTime(true); }

private:
    void OnCreate() override;
    void OnFrame() override;

    void CountLoops();
    void FollowClock();
    bool CheckCrossDay();
    void SetTime(CalendarTime now);
    void AlignCacheTime();
    void CorrectServerTime();
    void Shift(double seconds);
    void AfterRealSeconds(float seconds, void (NX_TimeMgr::*method)());

    static inline Ref<NX_TimeMgr> instance;
    static inline Global<UseLocalTime> _useLocalTime;
    static inline Global<GetServerTime> _getServerTime;

    float _noteRealTime = 0;
    /// The reading at `_noteRealTime`.
    double _curStandardOffsetSec = 0;
    double _nextDayStandardOffsetSec = 0;
    /// Runs ahead of the one above between a day check and the correction that follows it. It never goes back, so a
    /// clock that is set back does not announce a midnight a second time.
    double _firstUnannouncedMidnight = 0;
    bool _syncReady = false;
    bool _hadUseGm = false;
    float _curCount = 0;
    int _loopSec = 0;
    int _loopMin = 0;
    int _curMin = -1;
    int _curHour = -1;
    bool _inCorrecting = false;
    bool _curUseLocal = false;
};

}  // namespace game::Nerox
