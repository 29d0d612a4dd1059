/*
 * Describes the robot's three upgrade tracks to the shared `UpgradeModel` and turns their levels
 * into working values. Each getter hands a tuned base and factor to `Grown` together with its
 * track, so the values are worked out again at every call and nothing here needs refreshing after
 * an upgrade.
 */
#include "progression/upgrades/CleanBotUpgradeManager.h"

#include "core/Loader.h"

namespace game {

const UpgradeModel::Family CleanBotUpgradeManager::Robot{
    .tracks = {{Stat::Range, "-Range"}, {Stat::Speed, "-SPD"}, {Stat::ActiveTime, "-ACTIM"}},
    .prices = &RemoteConfigManager::GetCleanBotUpgradeCost,
    .maxLevel = &RemoteConfigManager::GetCleanBotMaxUpgradeLevel,
    .placement = "add_energy_mfzs",
    .analyticsKey = "cleanbot",
};

CleanBotUpgradeManager::CleanBotUpgradeManager() : Instanced(Robot) {}

void CleanBotUpgradeManager::OnCreate() {
    ClaimInstanceOrDestroy();
    // The key begins with the current area, which keeps each restaurant's levels apart.
    LoadLevels(ToString(Loader::Instance()->CurrentArea()) + "_CleanBot");
}

float CleanBotUpgradeManager::Range() const {
    return Grown(Tuning()->CleanBotBaseRange(), Tuning()->CleanBotRangeFactor(), Stat::Range);
}

float CleanBotUpgradeManager::AutoSpeed() const {
    return Grown(Tuning()->CleanBotAutoBaseSpeed(), Tuning()->CleanBotAutoSpeedFactor(), Stat::Speed);
}

float CleanBotUpgradeManager::ManualSpeedMultiplier() const {
    // Uses the same track as `AutoSpeed`, so one speed upgrade acts on both.
    return Grown(Tuning()->CleanBotManualBaseSpeedMultiplier(), Tuning()->CleanBotManualSpeedFactor(), Stat::Speed);
}

int CleanBotUpgradeManager::ActiveTime() const {
    return Grown(Tuning()->CleanBotBaseActiveTime(), Tuning()->CleanBotActiveTimeFactor(), Stat::ActiveTime);
}

}  // namespace game
