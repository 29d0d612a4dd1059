/*
 * Marks a quest as claimed and saves that in both quest lists, without granting the gems itself.
 */
#include "progression/retention/Quest.h"

#include "progression/retention/QuestManager.h"

namespace game {

void Quest::ClaimReward() {
    // Set first, because both saves below write the flag.
    isRewardClaimed = true;
    QuestManager::Instance()->SaveDailyQuests();
    QuestManager::Instance()->UpdateAndSaveAllQuests(*this);
}

}  // namespace game
