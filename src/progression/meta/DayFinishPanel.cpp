/*
 * Turns night mode on and counts the day as soon as the panel is shown, then lets the player
 * choose. Watching the advertisement starts the cleaning night as a booster, whose end leads to
 * the new-day panel. Declining resets the night progress instead.
 */
#include "progression/meta/DayFinishPanel.h"

#include "core/IfPresent.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/meta/NightManager.h"
#include "progression/panels/Rewards.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/customers/CustomerManager.h"

namespace game {

DayFinishPanel::DayFinishPanel() : GamePanel({.offerLabel = "DayFinish", .nativeShare = 0.4f}) {}

void DayFinishPanel::OnShown() {
    // `MetaManager` opens the new-day panel at the end of the night booster only if night mode is
    // on, so it must be set before the cleaning can begin.
    MetaManager::Instance()->SetNightMode(true);
    NightManager::Instance()->SetNightPanelInProgress(false);
    const auto counters = PlayerPrefsManager::Instance();
    counters->SetCurrentDayCount(counters->CurrentDayCount() + 1);
    SetShown(skipButton, false);
    CallAfter(DeclineDelay, &DayFinishPanel::EnableSkipButton);
}

void DayFinishPanel::EnableSkipButton() { SetShown(skipButton, true); }

void DayFinishPanel::OnCleanButtonClicked() {
    Rewards::WatchAd("gift_mfzs", Callback<>(this, &DayFinishPanel::BeginCleaningNight));
}

void DayFinishPanel::BeginCleaningNight() {
    const auto blocks = BlockManager::Instance();
    if (const auto customers = CustomerManager::Instance()) customers->RecallCustomers();
    // Customers and trash generators are stopped before the booster starts, and the blocks are
    // checked for trash once it runs.
    if (blocks) blocks->DeactiveAllTrashGenerators();
    MetaManager::Instance()->StartBooster(BoosterType::NightBooster);
    if (blocks) blocks->CheckAllBlockesHasNoTrash();

    SetShown(UIManager::Instance()->sunIcon, false);
    SetShown(UIManager::Instance()->moonIcon, true);
    Hide();
}

void DayFinishPanel::OnNoThanksButtonClicked() {
    NightManager::Instance()->ResetProgress(0);
    Hide();
}

void DayFinishPanel::ZoomOut() { ZoomManager::Instance()->ZoomOut(); }

}  // namespace game
