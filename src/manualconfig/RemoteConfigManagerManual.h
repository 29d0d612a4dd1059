#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Instanced.h"
#include "core/SavedValue.h"
#include "tuning/IntList.h"

namespace game {

/// A self-contained alternative to `RemoteConfigManager`, which keeps the tuning values in the preferences and fetches
/// them itself. Persistent; no shipped scene holds it. Nothing is cached, and a default is never written.
class RemoteConfigManagerManual final : public Instanced<RemoteConfigManagerManual> {
public:
    enum class UpgradeTypeEnum { Stack, Speed, Profit, Wash, Range, ActiveTime };
    enum class ProducerName { SpecialFood, BarCleaner, SodaMachine, DonutMachine, FrenchFriesMachine };
    /// Nothing for an upgrade that does not exist.
    using PriceList = std::optional<std::vector<int>>;
    using Completion = std::function<void(bool isConnected, const std::string& configStr)>;

    // For each row of the table a pair like `NightDuration()` and `SetNightDuration(int)`.
#define MANUAL_VALUE(Type, Property, savedKey, answerKey, fallback) SAVED_PROPERTY(Type, Property, savedKey, fallback)
#define MANUAL_LIST(Property, savedKey, answerKey, fallback)                    \
    static std::vector<int> Property() { return ReadList(savedKey, fallback); } \
    static void Set##Property(const std::vector<int>& list) { WriteList(savedKey, list); }
#include "manualconfig/ManualValues.def"

    SAVED_PROPERTY(bool, IsFirstAppDataFetched, "RC_FADF", false)

    /// Asks the service that the setting "manualConfigUrl" names (a host, or an address with its scheme), and stores
    /// what it answers. Returns at once.
    void FetchLocalDeviceData(std::string_view deviceID);
    void FetchData() {}
    /// Requests the address that was built last, and calls `action` once.
    Routine _GetAppConfig(Completion action);
    /// Stores every value that the answer carries. Throws on one that is garbled, and then stores nothing.
    void OnValueFetched(const std::string& configJsonStr);

    // The lookups follow `GameManager::CurrentArea`. Outside restaurants 1 to 4 they answer nothing, or 0.
    static PriceList GetPlayerUpgradeCost(UpgradeTypeEnum upgradeType) { return Prices("Player", upgradeType); }
    static PriceList GetCleanerUpgradeCost(UpgradeTypeEnum upgradeType) { return Prices("Cleaner", upgradeType); }
    static PriceList GetCustomerUpgradeCost(UpgradeTypeEnum upgradeType) { return Prices("Customer", upgradeType); }
    static PriceList GetCleanBotUpgradeCost(UpgradeTypeEnum upgradeType) { return Prices("CleanBot", upgradeType); }
    /// Only `SpecialFood` depends on the restaurant. `DonutMachine` has restaurant 3's prices, and
    /// `FrenchFriesMachine` restaurant 4's, whatever their properties are called.
    static PriceList GetProducerUpgradeCost(ProducerName name, UpgradeTypeEnum upgradeType);

    static int GetPlayerMaxUpgradeLevel(UpgradeTypeEnum type) { return MaxLevel(GetPlayerUpgradeCost(type)); }
    static int GetCleanerMaxUpgradeLevel(UpgradeTypeEnum type) { return MaxLevel(GetCleanerUpgradeCost(type)); }
    static int GetCustomerMaxUpgradeLevel(UpgradeTypeEnum type) { return MaxLevel(GetCustomerUpgradeCost(type)); }
    static int GetCleanBotMaxUpgradeLevel(UpgradeTypeEnum type) { return MaxLevel(GetCleanBotUpgradeCost(type)); }

    static int GetPlayerBaseProfit() { return Scaled(R1PlayerBaseProfit()); }
    static int GetPlayerUpgradeProfitFactor() { return Scaled(R1PlayerUpgradeProfitFactor()); }
    static int GetCustomerBaseProfit() { return Scaled(R1CustomerBaseProfit()); }
    static int GetCustomerUpgradeProfitFactor() { return Scaled(R1CustomerUpgradeProfitFactor()); }
    static float GetCleanerBaseProfit() { return Scaled(R1CleanerBaseProfit()); }
    static float GetCleanerUpgradeProfitFactor() { return Scaled(R1CleanerUpgradeProfitFactor()); }

    static std::string ConvertIntArrayToStr(const std::vector<int>& intArray, std::string_view delimiter);
    // Both skip what is no 32-bit integer. The second appends.
    static std::vector<int> ConvertStrToIntArray(std::string_view str, char delimiter) {
        return IntList::Parse(str, delimiter);
    }
    static void ConvertStrArrayToInt(std::span<const std::string> versionsStr, std::vector<int>& versions);

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override;

    static void ApplyZoneCount();
    static std::vector<int> ReadList(const char* key, const char* fallback);
    static void WriteList(const char* key, const std::vector<int>& list);
    static PriceList Prices(std::string_view who, UpgradeTypeEnum upgradeType);
    static int MaxLevel(const PriceList& prices) { return prices ? static_cast<int>(prices->size()) + 1 : 0; }
    static int IncomeMultiplier();
    // Restaurant 1's profit in the current one. Both saturate.
    static int Scaled(int profit);
    static float Scaled(float profit);

    /// Holds the token, so the log gets the one below.
    std::string jsonURL;
    std::string loggedURL;
};

}  // namespace game
