#pragma once

#include "core/Instanced.h"
#include "progression/upgrades/WorkerUpgradeModel.h"

namespace game {

/// The levels that all hired cleaners of this restaurant share. Wakes after `GameManager` and before any assistant.
class CleanersUpgradeManager final : public Instanced<CleanersUpgradeManager, WorkerUpgradeModel> {
public:
    int maxTotalLevel = 10;
    /// The upgrade panel was closed with its button: time to celebrate, if `IsUpgraded`.
    Event<> CheckUpgradeStatusEvent;

    CleanersUpgradeManager();

    int StackCount() const;
    float Speed() const;
    float Profit() const;
    float WashingTime() const;

    void UpgradeWashWithMoney() { UpgradeWithMoney(Stat::Wash); }
    void UpgradeLevel();

private:
    static const Family Cleaners;

    void OnCreate() override;
    std::optional<QuestType> AdvancedQuest() const override { return QuestType::UpgradeAssistant; }
};

}  // namespace game
