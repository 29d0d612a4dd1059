/*
 * Decides whether a daily reward is due, opens the calendar and pays the claimed tile. The local
 * clock or the time service supplies a time to `OpenIfNewDay`, which compares it with the last
 * claim's and sets `tonight` and `todayRewardClaimed`. Both ways of claiming go through
 * `RecordClaim`, which saves `tonight` as the new claim's time and moves on to the next day, so a
 * time check must come before a claim.
 */
#include "progression/retention/DailyRewardManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/TransformDeepChildExtension.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/net/Http.h"
#include "engine/services/Device.h"
#include "engine/ui/Widgets.h"
#include "platform/sdk/Json.h"
#include "progression/panels/Rewards.h"
#include "progression/retention/ClaimedRewardPopup.h"
#include "progression/retention/DailyRewardItem.h"
#include "progression/retention/DailyRewardPopup.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

namespace {

using RewardsType = DailyRewardRewards::RewardsType;

constexpr int64_t SecondsPerDay = 86'400;
constexpr float OpeningDelay = 15;

void Grant(const DailyRewardRewards& reward) {
    if (reward.rewardType == RewardsType::Coin) {
        Rewards::GrantCoins(reward.rewardAmount, Rewards::FlyingIcons);
    } else if (reward.rewardType == RewardsType::Gem) {
        GameManager::Instance()->AddGem(reward.rewardAmount, false);
        UIManager::Instance()->UIGemEffect(Rewards::FlyingIcons);
    }
}

HttpRequest TimeRequest() {
    const Device& device = Services::GetDevice();
    std::string address = device.Setting("timeServiceUrl");
    // The path brings its own slash, so one at the end of the setting is dropped. An empty setting
    // stays empty and gets no path.
    if (address.ends_with('/')) address.pop_back();
    if (!address.empty()) address += "/datetime/time.php";
    return {.url = address, .trustedCertificates = device.Setting("trustedCertificates")};
}

// Empty when the reply isn't JSON, lacks the member or has no integer in it; a failed transfer
// thus needs no case of its own as long as its body holds no timestamp.
std::optional<int64_t> TimestampIn(const std::string& reply) {
    if (!Orvo::IsValidJson(reply)) return std::nullopt;
    const Orvo::Json answer = Orvo::ParseJson(reply);
    const auto member = answer.find("UTCTimestamp");
    return member != answer.end() ? ParseInt64(Orvo::PlainText(*member)) : std::nullopt;
}

}  // namespace

void DailyRewardManager::OnStart() {
    // A second manager in the scene does nothing, so the check and the delayed opening don't run
    // twice.
    if (Instance().OrNull() != this) return;
    CalculateNextAvailableRewardDayNumber();
    CheckLocalTime();
}

// Days count from 1 and wrap round. With 7 tiles, a last claim of 3 gives 3 % 7 + 1 = 4, and 7
// gives 7 % 7 + 1 = 1. The inner `max` takes a negative saved day as 0, and the outer one prevents
// a division by zero.
void DailyRewardManager::CalculateNextAvailableRewardDayNumber() {
    nextAvailableRewardDay =
        std::max(PlayerPrefsManager::LastDailyRewardClaimDay(), 0) % std::max(rewardItemsCount, 1) + 1;
}

// Passes on the last second of the current day, so the reward renews at the change of day, not 24
// hours after the claim. On day 100 that is 101 * 86400 - 1 = 8726399.
void DailyRewardManager::CheckLocalTime() {
    const std::chrono::seconds now(UIHelper::GetCurrentTimestamp());
    const int64_t today = std::chrono::floor<std::chrono::days>(now).count();
    if (OpenIfNewDay((today + 1) * SecondsPerDay - 1)) {
        CallAfter(OpeningDelay, &DailyRewardManager::OpenRewardPopoupWithDelay);
    }
}

void DailyRewardManager::CheckOnlineTime() {
    // Until the service answers, claims are refused and a delayed opening gives up. A failed
    // answer leaves it that way.
    todayRewardClaimed = true;
    Run(AskTimeService());
}

Routine DailyRewardManager::AskTimeService() {
    HttpTransfer transfer(TimeRequest());
    while (!transfer.IsDone()) co_await NextFrame();

    const std::optional<int64_t> now = TimestampIn(transfer.Response().body);
    // A missing or negative time is reported to the player and never reaches `OpenIfNewDay`, so
    // `tonight` keeps its value.
    if (!now || *now < 0) {
        UIHelper::Notify("No Internet Connection", UIHelper::PopupMode::MoveUp);
    } else if (OpenIfNewDay(*now)) {
        OpenRewardPopup();
    }
}

// A day must lie between `boundary` and the saved one. After a claim saved as 8726399, the same
// day gives 8639999 < 8726399, which counts as claimed; the next day gives 8726399, which is no
// longer less, so a reward is due. With the service's time as the boundary, the wait is a full
// 86400 seconds from the claim.
bool DailyRewardManager::OpenIfNewDay(int64_t boundary) {
    tonight = boundary;
    todayRewardClaimed = tonight - SecondsPerDay < PlayerPrefsManager::LastDailyRewardClaimedTimestamp();
    if (todayRewardClaimed) Log::Info("We are still in today.");
    return !todayRewardClaimed;
}

void DailyRewardManager::OpenRewardPopoupWithDelay() {
    // Everything is tested again because 15 seconds have passed: the reward may be claimed, or the
    // popup open or gone.
    if (todayRewardClaimed || !dailyRewardPopup || dailyRewardPopup->Owner()->ActiveSelf()) return;
    // No popup interrupts the tutorial up to and including `AwaitSkin`; this opening is then
    // dropped, not postponed.
    if (const auto tutorial = TutorialManager::Instance(); tutorial && tutorial->Step() <= TutorialStep::AwaitSkin)
        return;

    OpenRewardPopup();
    AudioManager::Play(&AudioManager::newItem);
}

void DailyRewardManager::OpenRewardPopup() {
    if (!dailyRewardPopup) return;
    // The tiles are drawn before the popup is queued, and the queue is asked first so that the
    // popup isn't entered twice.
    dailyRewardPopup->UpdateUI();
    const auto hud = UIManager::Instance();
    if (!hud->IsQueued(dailyRewardPopup->Owner())) hud->AddToPopupQ({dailyRewardPopup->Owner(), false});
}

bool DailyRewardManager::RecordClaim() {
    // The flag is read and set in one step, so of several presses only the first gets true, and
    // callers pay on that alone.
    if (std::exchange(todayRewardClaimed, true)) return false;
    PlayerPrefsManager::SetLastDailyRewardClaimedTimestamp(tonight);
    PlayerPrefsManager::SetLastDailyRewardClaimDay(nextAvailableRewardDay);
    // Must follow the saving of the claimed day, from which it works out the next one.
    CalculateNextAvailableRewardDayNumber();
    return true;
}

void DailyRewardManager::ClaimReward(Ref<DailyRewardItem> tile) {
    // The claim is saved before anything is paid, so a repeated press finds it taken.
    if (!RecordClaim()) return;
    for (const DailyRewardRewards& reward : tile->rewards) Grant(reward);
    UIManager::Instance()->ResetDailyRewardTimer();
}

void DailyRewardManager::GoToNextDay() {
    // With 0 saved, the next time check finds a reward due. `todayRewardClaimed` doesn't change
    // until that check runs.
    PlayerPrefsManager::SetLastDailyRewardClaimedTimestamp(0);
    CalculateNextAvailableRewardDayNumber();
}

void DailyRewardManager::ShowClaimedRewardPopup(Ref<DailyRewardItem> tile) {
    // Kept for the button's handler, which is given no tile.
    rewardItem = tile;
    claimedRewardPopup->claimButton->onClick.Add(this, [this] { ClaimReward(); });
    const Ref<Object> holder = TransformDeepChildExtension::FindDeepChild(claimedRewardPopup->Owner(), "Content");
    if (holder && tile->content) Instantiate(tile->content, holder);
}

void DailyRewardManager::ClaimReward() {
    // The tile is tested first: if it is gone, `RecordClaim` isn't reached and the day's claim
    // isn't used up.
    if (!rewardItem || !RecordClaim()) return;
    for (const DailyRewardRewards& reward : rewardItem->rewards) {
        if (reward.rewardType == RewardsType::Coin) Grant(reward);
    }
}

}  // namespace game
