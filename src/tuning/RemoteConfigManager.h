#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Instanced.h"

namespace game {

/// The one door to the tuning values; persistent, in the loader scene. Nothing is cached, so a value that arrives
/// during play shows at the next read. Only the answers that are lists allocate.
class RemoteConfigManager final : public Instanced<RemoteConfigManager> {
public:
    enum class UpgradeTypeEnum { Stack, Speed, Profit, Wash, Range, ActiveTime };
    /// Picks a machine's prices: `SodaMachine` restaurant 2's, `DonutMachine` 3's and `FrenchFriesMachine` 4's.
    enum class ProducerName { SpecialFood, BarCleaner, SodaMachine, DonutMachine, FrenchFriesMachine };

    /// Entry i buys level i + 2. Nothing for an upgrade that does not exist; a badly tuned list may also be empty.
    using PriceList = std::optional<std::vector<int>>;
    /// The game reads a double as a float, and a text as a list of integers.
    template <class Stored>
    using Read = std::conditional_t<std::is_same_v<Stored, std::string>, std::vector<int>,
                                    std::conditional_t<std::is_same_v<Stored, double>, float, Stored>>;

    // One property for each row of the table: `int NightDuration() const`, `float PlayerBaseSpeed() const`, ...
#define TUNING_KEY(Type, key, Property, fallback, range)
#define TUNING_VALUE(Type, key, Property, Facade, fallback, range) Read<Type> Facade() const;
#include "tuning/TuningKeys.def"

    /// Restaurant numbers, counted from 1. Never empty.
    std::vector<int> RestaurantsOrder() const;
    // Seconds. Never empty, and every entry is above 0.
    std::vector<int> DayIntervals() const;
    std::vector<int> DustyFloorIntervals() const;
    std::vector<int> BarCleanerRequestInterval() const;

    std::vector<int> ConvertStrToIntArray(std::string_view str, char delimiter) const;

    // The lookups follow `GameManager::CurrentArea`. Outside restaurants 1 to 4 they answer nothing, or 0.

    PriceList GetPlayerUpgradeCost(UpgradeTypeEnum upgradeType) const;
    PriceList GetCleanerUpgradeCost(UpgradeTypeEnum upgradeType) const;
    PriceList GetCustomerUpgradeCost(UpgradeTypeEnum upgradeType) const;
    PriceList GetCleanBotUpgradeCost(UpgradeTypeEnum upgradeType) const;
    /// Only `SpecialFood` depends on the restaurant.
    PriceList GetProducerUpgradeCost(ProducerName name, UpgradeTypeEnum upgradeType) const;

    // The number of prices plus one.
    int GetPlayerMaxUpgradeLevel(UpgradeTypeEnum upgradeType) const;
    int GetCleanerMaxUpgradeLevel(UpgradeTypeEnum upgradeType) const;
    int GetCustomerMaxUpgradeLevel(UpgradeTypeEnum upgradeType) const;
    int GetCleanBotMaxUpgradeLevel(UpgradeTypeEnum upgradeType) const;

    int GetPlayerBaseProfit() const;
    int GetPlayerUpgradeProfitFactor() const;
    int GetCustomerBaseProfit() const;
    int GetCustomerUpgradeProfitFactor() const;
    float GetCleanerBaseProfit() const;
    float GetCleanerUpgradeProfitFactor() const;

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override;
    void OnTuningInitialized();
};

}  // namespace game
