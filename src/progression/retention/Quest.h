#pragma once

#include <string>

#include "progression/retention/QuestType.h"

namespace game {

struct Quest {
    QuestType type = QuestType::RelaxPosition;
    int ID = 0;
    std::string title;
    int goal = 0;
    /// Gems.
    int reward = 0;
    int progress = 0;
    /// May be drawn as a daily quest.
    bool isActive = false;
    bool isRewardClaimed = false;

    bool isDone() const { return progress >= goal; }
    bool CanBeClaimed() const { return isDone() && !isRewardClaimed && !title.empty(); }
    /// Marks it as paid, and saves that.
    void ClaimReward();
};

}  // namespace game
