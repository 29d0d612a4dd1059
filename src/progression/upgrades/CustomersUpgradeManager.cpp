/*
 * Turns the saved customer levels of the current area into a walking speed and a payment. The
 * family table names two tracks and no whole-level suffix, so LoadLevels makes no whole-level key
 * here.
 */
#include "progression/upgrades/CustomersUpgradeManager.h"

#include "core/GameManager.h"
#include "progression/meta/MetaManager.h"

namespace game {

const UpgradeModel::Family CustomersUpgradeManager::Customers{
    .tracks = {{Stat::Speed, "_AllCust-SPD"}, {Stat::Profit, "_AllCust-PRF"}},
    .prices = &RemoteConfigManager::GetCustomerUpgradeCost,
    .maxLevel = &RemoteConfigManager::GetCustomerMaxUpgradeLevel,
    .placement = "role_mfz",
    .analyticsKey = "customer",
};

CustomersUpgradeManager::CustomersUpgradeManager() : Instanced(Customers) {}

void CustomersUpgradeManager::OnCreate() {
    ClaimInstanceOrDestroy();
    LoadLevels(ToString(GameManager::Instance()->CurrentArea()));
}

float CustomersUpgradeManager::Speed() const {
    return Grown(Tuning()->CustomerBaseSpeed(), Tuning()->CustomerUpgradeSpeedFactor(), Stat::Speed);
}

float CustomersUpgradeManager::Profit() const {
    const int64_t payment =
        Grown(Tuning()->GetCustomerBaseProfit(), Tuning()->GetCustomerUpgradeProfitFactor(), Stat::Profit);
    // The booster multiplies the grown payment, not the base alone: base 10, step 5 and level 2
    // make 20, and a factor of 2 makes 40.
    return static_cast<float>(Saturate(payment * MetaManager::Instance()->Money2x()));
}

}  // namespace game
