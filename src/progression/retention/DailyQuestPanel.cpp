/*
 * Builds one row for each filled quest slot, redraws the rows from `QuestManager` and pays gems
 * for a claimed quest. Rows and quests are matched by index alone, so `questRows` keeps a place
 * for empty slots too. `InstantiateRows` has to run before the panel shows any row; later calls of
 * `UpdateUI` only redraw those that exist.
 */
#include "progression/retention/DailyQuestPanel.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/MyExtensions.h"
#include "core/UIHelper.h"
#include "engine/ui/Widgets.h"
#include "progression/retention/QuestManager.h"
#include "progression/retention/UIQuestRow.h"

namespace game {

namespace {

/// Null for an empty slot.
Quest* QuestIn(size_t slot) {
    // The pointer leads into the manager's own vector and is good only until that changes, so
    // callers look the quest up anew and don't store it.
    std::vector<Quest>& quests = QuestManager::Instance()->dailyQuests;
    return slot < quests.size() && !quests[slot].title.empty() ? &quests[slot] : nullptr;
}

}  // namespace

void DailyQuestPanel::InstantiateRows() {
    MyExtensions::Clear(rowsParent);
    // Sized by slots, not by quests: with slots 0 and 2 filled, `questRows` has three entries and
    // the middle one is empty.
    questRows.assign(QuestManager::Instance()->dailyQuests.size(), {});
    for (size_t slot = 0; slot < questRows.size(); ++slot) {
        if (QuestIn(slot)) questRows[slot] = MakeRow(slot);
    }
    UpdateUI();
}

Ref<UIQuestRow> DailyQuestPanel::MakeRow(size_t slot) {
    const auto row = Instantiate(rowPrefab, rowsParent)->Get<UIQuestRow>();
    // The slot's number is captured, not the quest, so a press finds whatever quest the slot holds
    // at that moment.
    if (row->claimButton) row->claimButton->onClick.Add(this, [this, slot] { Claim(slot); });
    return row;
}

void DailyQuestPanel::OnEnable() {
    UpdateUI();
    const auto secondsLeft = static_cast<float>(QuestManager::Instance()->RemainingTime());
    // Written at each showing and not counted down while the panel stays open.
    SetLabel(newOfferTimer, UIHelper::GetTimeString(secondsLeft, UIHelper::TimeFormat::HourMin));
}

void DailyQuestPanel::UpdateUI() {
    for (size_t slot = 0; slot < questRows.size(); ++slot) {
        // A quest whose slot had no row when the rows were made is skipped until `InstantiateRows`
        // runs again.
        if (const Quest* quest = QuestIn(slot); quest && questRows[slot]) questRows[slot]->Draw(*quest);
    }
}

void DailyQuestPanel::Claim(size_t slot) {
    Quest* quest = QuestIn(slot);
    // Checked at the press itself, since the row may have been drawn before the quest's state
    // changed.
    if (!quest || !quest->CanBeClaimed()) return;

    AudioManager::Play(&AudioManager::coin);
    GameManager::Instance()->AddGem(quest->reward, true);
    quest->ClaimReward();
    UpdateUI();
}

void DailyQuestPanel::OnCloseButtonClicked() {
    AudioManager::Play(&AudioManager::click);
    SetActive(false);
}

}  // namespace game
