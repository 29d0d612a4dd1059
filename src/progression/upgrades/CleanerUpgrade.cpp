/*
 * Makes a build spot a repeatable purchase. `Init` sets label and price; completing the block runs
 * `OnCompleted`, which locks it again, raises the assistant and hides the spot.
 */
#include "progression/upgrades/CleanerUpgrade.h"

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"

namespace game {

void CleanerUpgrade::OnCreate() { block->UnlockBuildingEvent.Add(this, &CleanerUpgrade::OnCompleted); }

void CleanerUpgrade::Init() {
    // Shows the level being bought: at a total level of 2 it reads "Level 3".
    SetLabel(levelText, fmt::format("Level {}", int64_t{upgradeManager->TotalLevel()} + 1));
    cost = upgradeManager->TotalLevelCost();
    const auto builder = block->builder->Get<Builder>();
    builder->cost = cost;
    builder->SetCurrentCost(cost);
}

void CleanerUpgrade::OnCompleted() {
    block->SetIsBuildingUnlocked(false);
    block->InitBlock(false);
    upgradeManager->UpgradeLevel();
    SetActive(false);
}

}  // namespace game
