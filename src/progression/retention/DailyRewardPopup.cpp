/*
 * Draws the calendar tiles from two values held by the manager, the next claimable day and whether
 * today's reward is claimed, and hands a claim back to it. The popup keeps no claim state of its
 * own, so `UpdateUI` must run again after either value changes.
 */
#include "progression/retention/DailyRewardPopup.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "progression/retention/DailyRewardItem.h"
#include "progression/retention/DailyRewardManager.h"

namespace game {

void DailyRewardPopup::OnCreate() {
    for (const auto& tile : rewardItems) tile->SetDayText(fmt::format("Day {}", tile->day));
}

void DailyRewardPopup::OnStart() {
    SetShown(nextDayButton, isDebug);
    ShowButtons();
}

void DailyRewardPopup::UpdateUI() {
    using State = DailyRewardItem::State;
    const int nextDay = DailyRewardManager::Instance()->nextAvailableRewardDay;
    const bool claimed = DailyRewardManager::Instance()->todayRewardClaimed;
    for (const auto& tile : rewardItems) {
        // This test must come before the plain `< nextDay` one, which would also match today's
        // tile. With next day 4 and today claimed, tile 3 is today's, tiles 1 and 2 are older
        // claims, and tiles from 4 on keep the look they had.
        if (tile->day == nextDay - 1 && claimed) {
            tile->UpdateUI(State::RewardReceivedToday);
        } else if (tile->day < nextDay) {
            tile->UpdateUI(State::ClaimedReward);
        } else if (tile->day == nextDay && !claimed) {
            tile->UpdateUI(State::RewardAvailable);
        }
    }
    ShowButtons();
}

void DailyRewardPopup::ShowButtons() {
    const bool claimed = DailyRewardManager::Instance()->todayRewardClaimed;
    SetShown(claimButton, !claimed);
    SetShown(receivedButton, claimed);
}

void DailyRewardPopup::ClaimReward() {
    AudioManager::Play(&AudioManager::coin, &AudioManager::midAudioSource);
    const auto manager = DailyRewardManager::Instance();
    // Matches the tile's day number, not its position. If no tile has that day, only the claim is
    // skipped; the redraw and the closing still follow.
    const auto today = std::ranges::find(rewardItems, manager->nextAvailableRewardDay, &DailyRewardItem::day);
    if (today != rewardItems.end()) manager->ClaimReward(*today);
    UpdateUI();
    CallAfter(1, &DailyRewardPopup::ClosePanel);
}

void DailyRewardPopup::NextDayForDebug() { DailyRewardManager::Instance()->GoToNextDay(); }

}  // namespace game
