#pragma once

#include "core/Game.h"
#include "progression/retention/Quest.h"

namespace game {

/// A simpler rotator, which deals the quests out in order. It writes "DailyQuestsData" in a form of its own, a bare
/// array, so no game may hold both this and `QuestManager`.
class QuestManager2 final : public Component {
public:
    static constexpr double RenewalIntervalHours = 12;

    std::vector<Quest> allQuests;
    int dailyQuestCount = 5;
    Ref<Text> nextQuestText;

    const std::vector<Quest>& DailyQuests() const { return dailyQuests; }
    /// One unit of progress for the daily quest with that one's ID, which leaves the list at its goal.
    void CompleteQuest(const Quest& quest);

private:
    void OnStart() override;
    void OnFrame() override;
    void Renew();
    void Save() const;

    std::vector<Quest> dailyQuests;
    double lastRenewalTime = 0;
};

}  // namespace game
