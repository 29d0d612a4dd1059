/*
 * Gives the worker stats named calls for level, cost and upgrade, each forwarding to the base
 * class with the matching `Stat` value. The levels and the upgrade rules stay in the base, and
 * this class adds no state of its own. A change to how an upgrade is paid for therefore belongs in
 * the base.
 */
#pragma once

#include "progression/upgrades/UpgradeModel.h"

namespace game {

/// The levels of those who carry trash and wash tables: the player and the cleaners.
class WorkerUpgradeModel : public UpgradeModel {
public:
    int StackLevel() const { return Level(Stat::Stack); }
    void SetStackLevel(int level) { SetLevel(Stat::Stack, level); }
    int SpeedLevel() const { return Level(Stat::Speed); }
    void SetSpeedLevel(int level) { SetLevel(Stat::Speed, level); }
    int ProfitLevel() const { return Level(Stat::Profit); }
    void SetProfitLevel(int level) { SetLevel(Stat::Profit, level); }
    int WashLevel() const { return Level(Stat::Wash); }
    void SetWashLevel(int level) { SetLevel(Stat::Wash, level); }
    using UpgradeModel::SetTotalLevel;
    using UpgradeModel::TotalLevel;

    int StackCost() const { return Cost(Stat::Stack); }
    int SpeedCost() const { return Cost(Stat::Speed); }
    int ProfitCost() const { return Cost(Stat::Profit); }
    int WashCost() const { return Cost(Stat::Wash); }
    // A constant, not looked up through `Cost`, because the total is not raised by an upgrade call
    // here.
    int TotalLevelCost() const { return 0; }

    // Wash has no call in this group: it is raised by `UpgradeWashAd` or `UpgradeWash`.
    void UpgradeStackWithMoney() { UpgradeWithMoney(Stat::Stack); }
    void UpgradeSpeedWithMoney() { UpgradeWithMoney(Stat::Speed); }
    void UpgradeProfitWithMoney() { UpgradeWithMoney(Stat::Profit); }
    void UpgradeStackAd() { UpgradeWithAd(Stat::Stack); }
    void UpgradeSpeedAd() { UpgradeWithAd(Stat::Speed); }
    void UpgradeProfitAd() { UpgradeWithAd(Stat::Profit); }
    void UpgradeWashAd() { UpgradeWithAd(Stat::Wash); }
    void UpgradeStack() { Upgrade(Stat::Stack); }
    void UpgradeSpeed() { Upgrade(Stat::Speed); }
    void UpgradeProfit() { Upgrade(Stat::Profit); }
    void UpgradeWash() { Upgrade(Stat::Wash); }

protected:
    using UpgradeModel::UpgradeModel;
};

}  // namespace game
