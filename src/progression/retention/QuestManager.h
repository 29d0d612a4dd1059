#pragma once

#include <cstdint>

#include "core/Instanced.h"
#include "progression/retention/Quest.h"

namespace game {

/// Draws the day's quests from the catalogue twice a day, and counts their progress. It stands in the loader scene.
class QuestManager final : public Instanced<QuestManager> {
public:
    static constexpr int RenewalIntervalSeconds = 43'200;

    int dailyQuestCount = 5;
    std::vector<Quest> allQuests;
    /// Copies of catalogue entries. A slot that could not be filled has no title and counts as done.
    std::vector<Quest> dailyQuests;

    /// One unit of progress for the first unfinished daily quest of that type.
    void CompleteQuest(QuestType type);
    void UnlockQuest(QuestType type);
    bool UnclaimedQuestExists() const;
    /// Seconds to the next renewal.
    int64_t RemainingTime() const { return remainingTime; }

    void SaveAllQuests() const;
    void SaveDailyQuests() const;
    void UpdateAndSaveAllQuests(const Quest& quest);

private:
    void OnCreate() override;
    void OnStart() override;

    Routine CountDown();
    void SetNewDailyQuests();

    int64_t remainingTime = 0;
};

}  // namespace game
