/*
 * Gives the customer levels a named method for each stat and forwards it to the shared model,
 * which does the saving, pricing and buying. Speed and Profit read the same saved levels, so a
 * raise shows in their next call.
 */
#pragma once

#include "core/Instanced.h"
#include "progression/upgrades/UpgradeModel.h"

namespace game {

/// How fast this restaurant's customers walk and what they pay. Wakes after `GameManager` and before any customer.
class CustomersUpgradeManager final : public Instanced<CustomersUpgradeManager, UpgradeModel> {
public:
    CustomersUpgradeManager();

    float Speed() const;
    /// With the double-money booster included.
    float Profit() const;

    int SpeedLevel() const { return Level(Stat::Speed); }
    // Stores the level as given, without comparing it with the maximum.
    void SetSpeedLevel(int level) { SetLevel(Stat::Speed, level); }
    int ProfitLevel() const { return Level(Stat::Profit); }
    void SetProfitLevel(int level) { SetLevel(Stat::Profit, level); }
    // Answers NoPrice, a negative number, once the price list has run out.
    int SpeedCost() const { return Cost(Stat::Speed); }
    int ProfitCost() const { return Cost(Stat::Profit); }

    void UpgradeSpeedWithMoney() { UpgradeWithMoney(Stat::Speed); }
    void UpgradeProfitWithMoney() { UpgradeWithMoney(Stat::Profit); }
    void UpgradeSpeedAd() { UpgradeWithAd(Stat::Speed); }
    void UpgradeProfitAd() { UpgradeWithAd(Stat::Profit); }
    // The bare step: it takes no coins and shows no advertisement.
    void UpgradeSpeed() { Upgrade(Stat::Speed); }
    void UpgradeProfit() { Upgrade(Stat::Profit); }

private:
    static const Family Customers;

    void OnCreate() override;
    std::optional<QuestType> AdvancedQuest() const override { return QuestType::UpgradeAssistant; }
};

}  // namespace game
