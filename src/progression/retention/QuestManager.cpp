/*
 * Keeps two saved lists, the catalogue of all quests and the current draw of copies from it,
 * linked by quest ID. Progress and claims happen on a copy and are then written back to the
 * catalogue, so that a finished quest is not drawn again. `OnCreate` must fill the catalogue
 * before `OnStart` restores or redraws the daily list. After that a routine ticks once a second
 * towards the next draw.
 */
#include "progression/retention/QuestManager.h"

#include <algorithm>

#include "core/JsonHelper.h"
#include "core/SavedValue.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "progression/retention/DailyQuestPanel.h"
#include "progression/retention/QuestJson.h"

namespace game {

namespace {

constexpr char AllQuestsKey[] = "AllQuestsData";
constexpr char DailyQuestsKey[] = "DailyQuestsData";

SavedValue<int64_t> NextRenewalTime() { return {"nextRenewalTime", 0}; }

/// Empty when there are none, or they are damaged.
std::vector<Quest> Load(const char* key) {
    const std::string saved = Prefs::GetString(key);
    std::vector<Quest> quests = JsonHelper::FromJson<Quest>(saved);
    // Nothing saved is the normal state of a first launch, so only a text that yields no quests is
    // reported.
    if (quests.empty() && !saved.empty()) Log::Error("The saved \"{}\" is damaged, and is not used", key);
    return quests;
}

// The starting catalogue, used when none could be loaded. IDs must stay unique, since
// `UpdateAndSaveAllQuests` looks entries up by them, and the order of the rows is the order in
// which quests are drawn.
std::vector<Quest> BuiltInQuests() {
    using enum QuestType;
    std::vector<Quest> quests{
        // Type, ID, title, goal, gems.
        {RelaxPosition, 1, "Open 10 Relax Position", 10, 20},
        {NewZone, 2, "Unlock New Zone", 1, 10},
        {HireAssistant, 3, "Hire an Assistant", 1, 10},
        {UpgradePlayer, 4, "Upgrade Player Two Times", 2, 20},
        {UpgradeAssistant, 5, "Upgrade Assistant Two Times", 2, 20},
        {BuyPet, 6, "Buy a Pet From Store", 1, 10},
        {UnlockVIPZone, 7, "Open a VIP zone", 1, 50},
        {RelaxPosition, 8, "Open 20 relax position", 20, 40},
        {NewZone, 9, "Unlock new zone", 1, 10},
        {HireAssistant, 10, "Hire an Assistant", 1, 10},
        {UpgradeVIPZone, 11, "Upgrade a VIP zone", 1, 50},
        {BuyNewSkin, 12, "Buy a Skin From Store", 1, 20},
        {UnlockVIPZone, 13, "Open a VIP Zone", 1, 50},
        {UpgradeAssistant, 14, "Upgrade Assistants Five Times", 5, 50},
        {RelaxPosition, 15, "Open 20 relax position", 20, 40},
        {UpgradeVIPZone, 16, "Upgrade VIP Zone Two Times ", 2, 100},
        {BuyPet, 17, "Buy a Pet From Store", 1, 20},
        {BuyNewSkin, 18, "Buy a Skin From Store", 1, 30},
        {UpgradeAssistant, 19, "Upgrade Assistant Five Times", 5, 50},
        {UpgradePlayer, 20, "Upgrade Player Two Times", 2, 30},
    };
    for (Quest& quest : quests) quest.isActive = true;
    return quests;
}

}  // namespace

void QuestManager::OnCreate() {
    // An object that fails to become the instance must not load or write the shared save.
    if (!ClaimPersistentInstance()) return;
    allQuests = Load(AllQuestsKey);
    if (!allQuests.empty()) return;
    allQuests = BuiltInQuests();
    SaveAllQuests();
}

void QuestManager::OnStart() {
    if (Instance().OrNull() != this) return;
    const int64_t now = UIHelper::GetCurrentTimestamp();
    // Subtracting as doubles keeps an extreme saved time from overflowing. With nothing saved the
    // time is 0, the result is negative, and a new draw follows.
    remainingTime = ToInt64(static_cast<double>(NextRenewalTime().Get()) - static_cast<double>(now));
    if (remainingTime > 0) {
        dailyQuests = Load(DailyQuestsKey);
        // Each one gets a row in the panel.
        if (std::ssize(dailyQuests) > dailyQuestCount) dailyQuests.resize(static_cast<size_t>(dailyQuestCount));
    } else {
        SetNewDailyQuests();
    }
    Run(CountDown());
}

Routine QuestManager::CountDown() {
    for (;;) {
        co_await Seconds(1);
        // The draw sets `remainingTime` back to the full interval, which keeps this loop going.
        if (--remainingTime <= 0) SetNewDailyQuests();
    }
}

void QuestManager::SetNewDailyQuests() {
    // Slots that the catalogue cannot fill keep this default quest. With three quests left, slots
    // 4 and 5 have goal 0 and progress 0, so they count as done, and their empty title keeps them
    // from being claimed.
    dailyQuests.assign(static_cast<size_t>(dailyQuestCount), Quest());
    auto slot = dailyQuests.begin();
    for (Quest& quest : allQuests) {
        if (slot == dailyQuests.end()) break;
        // The search starts from the top at each draw, so unfinished quests come back before later
        // ones get a turn.
        if (!quest.isActive || quest.isDone()) continue;
        // Partial progress ends with the draw: a quest at 7 of 10 starts again at 0. `quest` is a
        // reference, so the catalogue entry is reset along with the copy.
        quest.progress = 0;
        *slot++ = quest;
    }
    SaveDailyQuests();
    NextRenewalTime().Set(UIHelper::GetCurrentTimestamp() + RenewalIntervalSeconds);
    remainingTime = RenewalIntervalSeconds;

    // The draw stands even when there is no panel to rebuild.
    if (const auto hud = UIManager::Instance(); hud && hud->questPanel) hud->questPanel->InstantiateRows();
}

void QuestManager::CompleteQuest(QuestType type) {
    // Of two daily quests of one type, the second gains progress only once the first is done.
    // Unfilled slots carry the type `RelaxPosition`, but they count as done and so do not match.
    const auto quest =
        std::ranges::find_if(dailyQuests, [type](const Quest& daily) { return daily.type == type && !daily.isDone(); });
    if (quest == dailyQuests.end()) return;

    ++quest->progress;
    SaveDailyQuests();
    UpdateAndSaveAllQuests(*quest);
}

void QuestManager::UnlockQuest(QuestType type) {
    bool changed = false;
    for (Quest& quest : allQuests) {
        if (quest.type == type && !quest.isActive) changed = quest.isActive = true;
    }
    if (changed) SaveAllQuests();
}

bool QuestManager::UnclaimedQuestExists() const { return std::ranges::any_of(dailyQuests, &Quest::CanBeClaimed); }

void QuestManager::SaveAllQuests() const { Prefs::SetString(AllQuestsKey, JsonHelper::ToJson(allQuests)); }
void QuestManager::SaveDailyQuests() const { Prefs::SetString(DailyQuestsKey, JsonHelper::ToJson(dailyQuests)); }

void QuestManager::UpdateAndSaveAllQuests(const Quest& quest) {
    // Replaces the whole entry, progress and claim flag included. An ID that is not in the
    // catalogue changes nothing, though the list is still saved.
    if (const auto entry = std::ranges::find(allQuests, quest.ID, &Quest::ID); entry != allQuests.end()) *entry = quest;
    SaveAllQuests();
}

}  // namespace game
