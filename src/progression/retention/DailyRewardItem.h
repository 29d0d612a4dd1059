#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace game {

struct DailyRewardRewards {
    enum class RewardsType { Gem, Coin, Chest };
    enum class DailyRewardChestType { None, Silver, Golden, Legendary };

    RewardsType rewardType = RewardsType::Coin;
    int rewardAmount = 0;
};

/// One tile of the calendar. The scene writes the amounts on it, and hides `disableLayer`.
class DailyRewardItem final : public Component {
public:
    enum class State { ClaimedReward, RewardAvailable, RewardNotAvailable, RewardReceivedToday };

    /// From 1.
    int day = 1;
    /// Makes a copy of the tile's reward display. Only `DailyRewardManager::ShowClaimedRewardPopup` needs it.
    Template content;
    /// Marks a day that is past.
    Ref<Object> disableLayer;
    Ref<Text> dayText;
    Ref<Image> background, titleBGImage;
    /// Their looks on the day that can be claimed.
    Sprite todayBG, titleTodayBG;
    std::vector<DailyRewardRewards> rewards;
    DailyRewardRewards::DailyRewardChestType chestType = DailyRewardRewards::DailyRewardChestType::None;

    /// Never undoes an earlier look.
    void UpdateUI(State state);
    void SetDayText(const std::string& text);
};

}  // namespace game
