/*
 * Deals quests in list order, `dailyQuestCount` at a time, from a saved index that moves on with
 * each deal. At start the saved quests are resumed, and a new deal is made only if there are none.
 * While the game runs, a timer held in memory brings the next deal. A quest that reaches its goal
 * is removed from the daily list.
 */
#include "progression/retention/QuestManager2.h"

#include <algorithm>

#include "core/IfPresent.h"
#include "core/SavedValue.h"
#include "engine/ui/Widgets.h"
#include "progression/retention/QuestJson.h"

namespace game {

namespace {

constexpr char DailyListKey[] = "DailyQuestsData";

std::string Counted(int count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

// Shows at most two units and drops the rest: 3725 seconds read "1 hour 2 minutes", and 125 read
// "2 minutes 5 seconds".
std::string SpelledOut(int seconds) {
    if (seconds >= 3600) return Counted(seconds / 3600, "hour") + ' ' + Counted(seconds / 60 % 60, "minute");
    if (seconds >= 60) return Counted(seconds / 60, "minute") + ' ' + Counted(seconds % 60, "second");
    return Counted(seconds, "second");
}

std::vector<Quest> Load() {
    // Parsing an empty or malformed text throws, which counts here as having no quests.
    try {
        return nlohmann::ordered_json::parse(Prefs::GetString(DailyListKey)).get<std::vector<Quest>>();
    } catch (const nlohmann::ordered_json::exception&) {
        return {};
    }
}

}  // namespace

void QuestManager2::OnStart() {
    dailyQuests = Load();
    if (dailyQuests.empty()) Renew();
    lastRenewalTime = Time::Wall();
}

void QuestManager2::OnFrame() {
    const double secondsLeft = lastRenewalTime + RenewalIntervalHours * 3600 - Time::Wall();
    if (secondsLeft > 0) return SetLabel(nextQuestText, "Next renewal in " + SpelledOut(ToInt(secondsLeft)));
    Renew();
    lastRenewalTime = Time::Wall();
}

void QuestManager2::Renew() {
    const SavedValue<int> lastIndex("LastQuestIndex");
    const int available = static_cast<int>(allQuests.size());
    // The clamp keeps the range inside the list. With 12 quests and index 10, the last two are
    // dealt and the index becomes 15; the next deal clamps it to 12 and comes out empty.
    const int first = std::clamp(lastIndex.Get(), 0, available);
    const int count = std::min(dailyQuestCount, available - first);

    dailyQuests.assign(allQuests.begin() + first, allQuests.begin() + first + count);
    if (count < dailyQuestCount) Log::Warning("Not enough daily quests provided. Filling up with default quests...");
    lastIndex.Add(dailyQuestCount);
    Save();
}

void QuestManager2::CompleteQuest(const Quest& quest) {
    const auto daily = std::ranges::find(dailyQuests, quest.ID, &Quest::ID);
    if (daily == dailyQuests.end()) return;

    // Added in 64 bits and saturated, so the largest int does not overflow.
    daily->progress = Saturate(int64_t{daily->progress} + 1);
    if (!daily->isDone()) return;
    dailyQuests.erase(daily);
    Save();
}

void QuestManager2::Save() const { Prefs::SetString(DailyListKey, nlohmann::ordered_json(dailyQuests).dump()); }

}  // namespace game
