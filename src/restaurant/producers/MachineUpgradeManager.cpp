/*
 * Decides when the upgrade module is on offer. The machine's unlocking and each paid upgrade start
 * the same delay, after which the module is shown or hidden by the producer's level at that
 * moment.
 */
#include "restaurant/producers/MachineUpgradeManager.h"

#include <utility>

#include "restaurant/building/Block.h"
#include "restaurant/producers/IProducer.h"
#include "restaurant/producers/MachineUpgradeBuilder.h"

namespace game {

namespace {
constexpr float OfferDelay = 10;
}

void MachineUpgradeManager::OnStart() {
    Get<Block>()->UnlockBuildingEvent.Add(this, &MachineUpgradeManager::OnBuildingUnlocked);
    machineUpgradeBuilder->Get<Block>()->UnlockBuildingEvent.Add(
        this, &MachineUpgradeManager::OnUpgradeModuleBuildingUnlocked);
    // A level above 1 shows that an upgrade was already bought, so the manual first showing is no
    // longer awaited.
    if (!activeManuallyAtFirst || Get<IProducer>()->Level() > 1) ActiveUpgradeModule();
}

void MachineUpgradeManager::ActiveUpgradeModule() {
    const auto producer = Get<IProducer>();
    machineUpgradeBuilder->SetActive(Get<Block>()->IsBuildingUnlocked() &&
                                     producer->Level() < producer->MaxUpgradeLevel());
    if (machineUpgradeBuilder->Owner()->ActiveInHierarchy()) machineUpgradeBuilder->Init();
}

void MachineUpgradeManager::OnBuildingUnlocked() {
    // The first unlocking only sets the price and leaves the module hidden. The flag is cleared,
    // so later ones take the delayed way.
    if (std::exchange(activeManuallyAtFirst, false)) return machineUpgradeBuilder->Init();
    CallAfter(OfferDelay, &MachineUpgradeManager::ActiveUpgradeModule);
}

void MachineUpgradeManager::OnUpgradeModuleBuildingUnlocked() {
    CallAfter(OfferDelay, &MachineUpgradeManager::ActiveUpgradeModule);
}

}  // namespace game
