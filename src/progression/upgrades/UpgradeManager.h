#pragma once

#include "progression/upgrades/UpgradeModel.h"

namespace game {

class Assistant;

/// The upgrade levels of one character, the player or an assistant. The name of its object is part of the save keys.
class UpgradeManager final : public UpgradeModel {
public:
    int maxTotalLevel = 4;
    Ref<ParticleSystem> upgradeVFX;
    /// What the camera visits on a whole-level raise.
    Ref<Object> movingObject;
    bool isMainCharacter = false;

    UpgradeManager();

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
    void UpgradeWashTimeWithMoney() { UpgradeWithMoney(Stat::Wash); }
    void UpgradeStackAd() { UpgradeWithAd(Stat::Stack); }
    void UpgradeSpeedAd() { UpgradeWithAd(Stat::Speed); }
    void UpgradeProfitAd() { UpgradeWithAd(Stat::Profit); }
    void UpgradeWashAd() { UpgradeWithAd(Stat::Wash); }
    void UpgradeStack() { Upgrade(Stat::Stack); }
    void UpgradeSpeed() { Upgrade(Stat::Speed); }
    void UpgradeProfit() { Upgrade(Stat::Profit); }
    void UpgradeWash() { Upgrade(Stat::Wash); }

    /// A whole level, shown off with a camera visit.
    void UpgradeLevel();
    void ResumeAgent();

private:
    static const Family Characters;

    void OnCreate() override;
    std::optional<QuestType> AdvancedQuest() const override;
    bool InterstitialFollows(Stat bought) const override;
    void OnCameraArrived();

    Ref<NavAgent> agent;
    Ref<Assistant> assistant;
};

}  // namespace game
