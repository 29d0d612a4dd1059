#pragma once

#include <cstdint>

#include "core/Instanced.h"

namespace game {

class ClaimedRewardPopup;
class DailyRewardItem;
class DailyRewardPopup;

/// Decides at each scene start whether today's reward is still open, by the UTC date, and pays it.
class DailyRewardManager final : public Instanced<DailyRewardManager> {
public:
    Ref<DailyRewardPopup> dailyRewardPopup;
    /// Only `ShowClaimedRewardPopup` needs it.
    Ref<ClaimedRewardPopup> claimedRewardPopup;
    int rewardItemsCount = 7;

    /// Also true while the date is not known yet.
    bool todayRewardClaimed = true;
    int nextAvailableRewardDay = 1;

    void OpenRewardPopup();
    void CheckDailyRewardStatus() { CheckLocalTime(); }
    void CheckLocalTime();
    /// Takes the date from the time service instead of the device.
    void CheckOnlineTime();
    void CalculateNextAvailableRewardDayNumber();
    /// Does nothing once today's reward is claimed.
    void ClaimReward(Ref<DailyRewardItem> tile);
    /// Reopens the reward at the next day test.
    void GoToNextDay();

    /// Moves the claim to `claimedRewardPopup`, whose button then calls `ClaimReward()` and pays the coins alone.
    void ShowClaimedRewardPopup(Ref<DailyRewardItem> tile);
    void ClaimReward();

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;

    Routine AskTimeService();
    bool OpenIfNewDay(int64_t boundary);
    bool RecordClaim();
    void OpenRewardPopoupWithDelay();

    /// The last second of today, which a claim saves.
    int64_t tonight = 0;
    Ref<DailyRewardItem> rewardItem;
};

}  // namespace game
