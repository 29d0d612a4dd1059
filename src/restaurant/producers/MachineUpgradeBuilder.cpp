/*
 * Sells the next level of the producer above it through an ordinary block. `Init` sets the label
 * and price, and a payment locks the block again, raises the level and hides the module.
 */
#include "restaurant/producers/MachineUpgradeBuilder.h"

#include <fmt/format.h>

#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/producers/IProducer.h"

namespace game {

void MachineUpgradeBuilder::OnCreate() {
    Get<Block>()->UnlockBuildingEvent.Add(this, &MachineUpgradeBuilder::OnPaid);
    // Whoever shows it first may not be its manager.
    Init();
}

void MachineUpgradeBuilder::Init() {
    const auto producer = GetInParent<IProducer>();
    const int level = producer->Level();
    if (level >= producer->MaxUpgradeLevel()) return;
    SetLabel(levelText, fmt::format("等级 {}", level + 1));
    // Level 1 pays entry 0. The return at the maximum comes first because that level may have no
    // entry.
    Get<Block>()->builder->Get<Builder>()->Reprice(producer->LevelCosts().at(level - 1));
}

void MachineUpgradeBuilder::OnPaid() {
    const auto block = Get<Block>();
    // Locking and resetting the block is what allows it to be paid for the next level.
    block->SetIsBuildingUnlocked(false);
    block->InitBlock(false);
    GetInParent<IProducer>()->UpgradeLevel();
    SetActive(false);
}

}  // namespace game
