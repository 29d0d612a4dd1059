/*
 * Decides when the upgrade spot beside an assistant appears. Hiring and each completed upgrade
 * normally lead to `ActiveUpgradeModule` after ten seconds, which shows the spot only for a hired
 * assistant below the highest level.
 */
#include "progression/upgrades/CleanerUpgradeManager.h"

#include "progression/upgrades/CleanerUpgrade.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/building/Block.h"

namespace game {

void CleanerUpgradeManager::OnStart() {
    block = Get<Block>();
    upgradeManager = Get<UpgradeManager>();
    block->UnlockBuildingEvent.Add(this, &CleanerUpgradeManager::OnAssistantHired);
    cleanerUpgrade->block->UnlockBuildingEvent.Add(this, &CleanerUpgradeManager::ShowSpotLater);
    // A total level above 1 overrides the manual start.
    if (!activeManuallyAtFirst || upgradeManager->TotalLevel() > 1) ActiveUpgradeModule();
}

void CleanerUpgradeManager::ActiveUpgradeModule() {
    cleanerUpgrade->SetActive(block->IsBuildingUnlocked() &&
                              upgradeManager->TotalLevel() < upgradeManager->maxTotalLevel);
    // An active spot under a hidden parent is not priced.
    if (cleanerUpgrade->Owner()->ActiveInHierarchy()) cleanerUpgrade->Init();
}

void CleanerUpgradeManager::OnAssistantHired() {
    // The exchange clears the flag, so this branch runs once and only prices the spot, without
    // showing it.
    if (std::exchange(activeManuallyAtFirst, false)) {
        cleanerUpgrade->Init();
    } else {
        ShowSpotLater();
    }
}

void CleanerUpgradeManager::ShowSpotLater() {
    constexpr float PauseSeconds = 10;
    CallAfter(PauseSeconds, &CleanerUpgradeManager::ActiveUpgradeModule);
}

}  // namespace game
