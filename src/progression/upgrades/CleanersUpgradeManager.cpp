/*
 * Serves the shared cleaner levels as stack, speed, profit and wash figures, computed from the
 * saved levels and the remote tuning on each call. Purchases run through the base model with the
 * price list, key suffixes and placement that the family table supplies.
 */
#include "progression/upgrades/CleanersUpgradeManager.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"

namespace game {

const UpgradeModel::Family CleanersUpgradeManager::Cleaners{
    .tracks = {{Stat::Stack, "_AllCln-STK"},
               {Stat::Speed, "_AllCln-SPD"},
               {Stat::Profit, "_AllCln-PRF"},
               {Stat::Wash, "_AllCln-Wash"}},
    .prices = &RemoteConfigManager::GetCleanerUpgradeCost,
    .maxLevel = &RemoteConfigManager::GetCleanerMaxUpgradeLevel,
    .placement = "upgrade_dj_mfzs",
    .analyticsKey = "cleaner",
    .totalLevelSuffix = "_AllCln-TL",
};

CleanersUpgradeManager::CleanersUpgradeManager() : Instanced(Cleaners) {}

void CleanersUpgradeManager::OnCreate() {
    // GameManager must already exist here. The area name leads each key, so every restaurant keeps
    // its own cleaner levels.
    ClaimInstanceOrDestroy();
    LoadLevels(ToString(GameManager::Instance()->CurrentArea()));
}

int CleanersUpgradeManager::StackCount() const {
    return Grown(Tuning()->CleanerBaseStack(), Tuning()->CleanerUpgradeStackFactor(), Stat::Stack);
}

float CleanersUpgradeManager::Speed() const {
    return Grown(Tuning()->CleanerBaseSpeed(), Tuning()->CleanerUpgradeSpeedFactor(), Stat::Speed);
}

float CleanersUpgradeManager::Profit() const {
    return Grown(Tuning()->GetCleanerBaseProfit(), Tuning()->GetCleanerUpgradeProfitFactor(), Stat::Profit);
}

float CleanersUpgradeManager::WashingTime() const {
    // The negated factor makes the time fall: base 5 and factor 0.5 give 3.5 at level 3.
    return Grown(Tuning()->CleanerBaseWashTime(), -Tuning()->CleanerUpgradeWashTimeFactor(), Stat::Wash);
}

void CleanersUpgradeManager::UpgradeLevel() {
    // RaiseTotalLevel plays no sound itself, and at the cap nothing is heard.
    if (RaiseTotalLevel(maxTotalLevel)) AudioManager::Play(&AudioManager::newItem);
}

}  // namespace game
