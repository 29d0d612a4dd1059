/*
 * Changes a tile's look to match its day's state, and writes its day label. Looks add up rather
 * than replace each other, so a fresh tile is the starting point for each state.
 */
#include "progression/retention/DailyRewardItem.h"

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"

namespace game {

void DailyRewardItem::UpdateUI(State state) {
    constexpr float TodayScale = 1.1f;
    switch (state) {
        case State::ClaimedReward:
        // A tile claimed while it was today's keeps its backgrounds and its scale of 1.1, and only
        // gains the layer on top.
        case State::RewardReceivedToday: SetShown(disableLayer, true); break;
        case State::RewardAvailable:
            if (background) background->sprite = todayBG;
            if (titleBGImage) titleBGImage->sprite = titleTodayBG;
            // The scale is set, not multiplied, so drawing today's tile again doesn't make it
            // grow.
            Owner()->SetLocalScale(TodayScale);
            break;
        case State::RewardNotAvailable: break;
    }
}

void DailyRewardItem::SetDayText(const std::string& text) { SetLabel(dayText, text); }

}  // namespace game
