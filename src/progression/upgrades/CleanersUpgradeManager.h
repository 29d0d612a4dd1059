#pragma once

#include "core/Instanced.h"
#include "progression/upgrades/UpgradeModel.h"

namespace game {

/// The levels that all hired cleaners of this restaurant share. Wakes after `GameManager` and before any assistant.
class CleanersUpgradeManager final : public Instanced<CleanersUpgradeManager, UpgradeModel> {
public:
    int maxTotalLevel = 10;
    /// The upgrade panel was closed with its button: time to celebrate, if `IsUpgraded`.
    Event<> CheckUpgradeStatusEvent;

    CleanersUpgradeManager();

    int StackCount() const;
    float Speed() const;
    float Profit() const;
    float WashingTime() const;

    int StackLevel() const { return Level(Stat::Stack); }
    int SpeedLevel() const { return Level(Stat::Speed); }
    int ProfitLevel() const { return Level(Stat::Profit); }
    int WashLevel() const { return Level(Stat::Wash); }
    using UpgradeModel::SetTotalLevel;
    using UpgradeModel::TotalLevel;

    int StackCost() const { return Cost(Stat::Stack); }
    int SpeedCost() const { return Cost(Stat::Speed); }
    int ProfitCost() const { return Cost(Stat::Profit); }
    int WashCost() const { return Cost(Stat::Wash); }
    int TotalLevelCost() const { return 0; }

    void UpgradeStackWithMoney() { UpgradeWithMoney(Stat::Stack); }
    void UpgradeSpeedWithMoney() { UpgradeWithMoney(Stat::Speed); }
    void UpgradeProfitWithMoney() { UpgradeWithMoney(Stat::Profit); }
    void UpgradeWashWithMoney() { UpgradeWithMoney(Stat::Wash); }
    void UpgradeStackAd() { UpgradeWithAd(Stat::Stack); }
    void UpgradeSpeedAd() { UpgradeWithAd(Stat::Speed); }
    void UpgradeProfitAd() { UpgradeWithAd(Stat::Profit); }
    void UpgradeWashAd() { UpgradeWithAd(Stat::Wash); }
    void UpgradeStack() { Upgrade(Stat::Stack); }
    void UpgradeSpeed() { Upgrade(Stat::Speed); }
    void UpgradeProfit() { Upgrade(Stat::Profit); }
    void UpgradeWash() { Upgrade(Stat::Wash); }
    void UpgradeLevel();

private:
    static const Family Cleaners;

    void OnCreate() override;
    std::optional<QuestType> AdvancedQuest() const override { return QuestType::UpgradeAssistant; }
};

}  // namespace game
