/*
 * Turns the raw entries of DVR into the values the game reads, at each call. Plain values pass
 * through a Converted overload in getters generated from the key table, while the lists that must
 * not be empty fall back to their built-in defaults. Upgrade prices are found in two steps: the
 * upgrade type picks a track, and the current area picks that track's key, which is only then read
 * and parsed. Profits are stored for restaurant 1 and multiplied for the others. Once tuning is
 * initialized, restaurant 1's maximum progress is set from it.
 */
#include "tuning/RemoteConfigManager.h"

#include <array>
#include <span>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "engine/services/RemoteTuning.h"
#include "tuning/DVR.h"
#include "tuning/IntList.h"

namespace game {
namespace {

using Type = RemoteConfigManager::UpgradeTypeEnum;
using PriceList = RemoteConfigManager::PriceList;

// Restaurant 1's maximum progress.
constexpr int ProgressOfTwoZones = 100;
constexpr int ProgressOfAllZones = 200;

/// An infinity would turn into NaN in its readers' sums.
float Finite(double value) {
    // Clamping comes before the cast, since a double such as 1e300 does not fit a float; it
    // becomes the largest float, about 3.4e38.
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -Largest, Largest));
}

// The generated getters call Converted by the type of the stored value, so each overload has to
// return what Read names for that type.
bool Converted(bool value) { return value; }
int Converted(int value) { return value; }
float Converted(double value) { return Finite(value); }
std::vector<int> Converted(const std::string& text) { return IntList::Parse(text); }

/// Readers index these lists and divide by their entries.
std::vector<int> Cooldowns(std::string_view text, std::string_view fallback) {
    // One entry of 0 or less discards the whole list: "30;0;60" gives the fallback, not "30;60".
    // Emptiness is tested first because min needs at least one entry.
    std::vector<int> seconds = IntList::Parse(text);
    return !seconds.empty() && std::ranges::min(seconds) > 0 ? seconds : IntList::Parse(fallback);
}

/// A property of the registry that holds prices; null where there is no such list.
using PriceKey = const std::string& (*)();
using ByRestaurant = std::array<PriceKey, 4>;

// Holds getters of the registry rather than their values, so the tables can be constexpr and a
// price is still read at the moment it is asked for.
struct UpgradeTrack {
    Type type;
    ByRestaurant prices;
};

// In each row the keys stand in restaurant order, because Pick uses the area as the index. A type
// without a row counts as an upgrade that does not exist.
constexpr UpgradeTrack PlayerTracks[] = {
    {Type::Stack,
     {DVR::Rest1PlayerCapacityCost, DVR::Rest2PlayerCapacityCost, DVR::Rest3PlayerCapacityCost,
      DVR::Rest4PlayerCapacityCost}},
    {Type::Speed,
     {DVR::Rest1PlayerSpeedCost, DVR::Rest2PlayerSpeedCost, DVR::Rest3PlayerSpeedCost, DVR::Rest4PlayerSpeedCost}},
    {Type::Profit,
     {DVR::Rest1PlayerProfitCost, DVR::Rest2PlayerProfitCost, DVR::Rest3PlayerProfitCost, DVR::Rest4PlayerProfitCost}},
    {Type::Wash,
     {DVR::Rest1PlayerWashCost, DVR::Rest2PlayerWashCost, DVR::Rest3PlayerWashCost, DVR::Rest4PlayerWashCost}},
};

constexpr UpgradeTrack CleanerTracks[] = {
    {Type::Stack,
     {DVR::Rest1CleanerCapacityCost, DVR::Rest2CleanerCapacityCost, DVR::Rest3CleanerCapacityCost,
      DVR::Rest4CleanerCapacityCost}},
    {Type::Speed,
     {DVR::Rest1CleanerSpeedCost, DVR::Rest2CleanerSpeedCost, DVR::Rest3CleanerSpeedCost, DVR::Rest4CleanerSpeedCost}},
    {Type::Profit,
     {DVR::Rest1CleanerProfitCost, DVR::Rest2CleanerProfitCost, DVR::Rest3CleanerProfitCost,
      DVR::Rest4CleanerProfitCost}},
    {Type::Wash,
     {DVR::Rest1CleanerWashCost, DVR::Rest2CleanerWashCost, DVR::Rest3CleanerWashCost, DVR::Rest4CleanerWashCost}},
};

// Customers have no Stack or Wash row, so asking for those gives no prices and a maximum level of
// 0.
constexpr UpgradeTrack CustomerTracks[] = {
    {Type::Speed,
     {DVR::Rest1CustomerSpeedCost, DVR::Rest2CustomerSpeedCost, DVR::Rest3CustomerSpeedCost,
      DVR::Rest4CustomerSpeedCost}},
    {Type::Profit,
     {DVR::Rest1CustomerProfitCost, DVR::Rest2CustomerProfitCost, DVR::Rest3CustomerProfitCost,
      DVR::Rest4CustomerProfitCost}},
};

constexpr UpgradeTrack CleanBotTracks[] = {
    {Type::Speed,
     {DVR::Rest1CleanbotSpeedCost, DVR::Rest2CleanbotSpeedCost, DVR::Rest3CleanbotSpeedCost,
      DVR::Rest4CleanbotSpeedCost}},
    {Type::Range,
     {DVR::Rest1CleanbotRangeCost, DVR::Rest2CleanbotRangeCost, DVR::Rest3CleanbotRangeCost,
      DVR::Rest4CleanbotRangeCost}},
    {Type::ActiveTime,
     {DVR::Rest1CleanbotActiveTimeCost, DVR::Rest2CleanbotActiveTimeCost, DVR::Rest3CleanbotActiveTimeCost,
      DVR::Rest4CleanbotActiveTimeCost}},
};

constexpr ByRestaurant SpecialFoodPrices{DVR::Rest1SpecialFoodUpgradeCost, DVR::Rest2SpecialFoodUpgradeCost,
                                         DVR::Rest3SpecialFoodUpgradeCost, DVR::Rest4SpecialFoodUpgradeCost};

PriceKey Pick(const ByRestaurant& prices) {
    // A negative area would turn into a huge unsigned number, so the one comparison below rejects
    // areas on both sides of the range.
    const auto restaurant = static_cast<size_t>(GameManager::Instance()->CurrentArea());
    return restaurant < prices.size() ? prices[restaurant] : nullptr;
}

PriceKey Pick(std::span<const UpgradeTrack> tracks, Type type) {
    // Null has two causes here, a type without a track and an area without prices, and callers
    // treat both alike.
    const auto track = std::ranges::find(tracks, type, &UpgradeTrack::type);
    return track != tracks.end() ? Pick(track->prices) : nullptr;
}

// Keeps two cases apart: a null key gives no list, while a key whose text holds no integer gives a
// list that is empty.
PriceList Prices(PriceKey key) { return key ? PriceList(IntList::Parse(key())) : std::nullopt; }

// Prices "10;20;30" lead from level 1 to level 4, so the answer is 4. A text without integers
// gives 1, the level that needs no purchase, and a null key gives 0.
int MaxLevel(PriceKey key) { return key ? IntList::Count(key()) + 1 : 0; }

// Machines sell only capacity and speed; other types have no prices.
PriceList MachinePrices(Type type, PriceKey stack, PriceKey speed) {
    if (type == Type::Stack) return Prices(stack);
    return type == Type::Speed ? Prices(speed) : std::nullopt;
}

int IncomeMultiplier() {
    // Restaurant 1 is the base that the stored profits are written for. Outside the four
    // restaurants the factor 0 makes each scaled profit 0.
    switch (GameManager::Instance()->CurrentArea()) {
        case RestaurantName::Restaurant1: return 1;
        case RestaurantName::Restaurant2: return DVR::Rest2IncomeMultiplier();
        case RestaurantName::Restaurant3: return DVR::Rest3IncomeMultiplier();
        case RestaurantName::Restaurant4: return DVR::Rest4IncomeMultiplier();
        default: return 0;
    }
}

// The product is formed in 64 bits because two large ints could overflow an int; Saturate then
// narrows it.
int Scaled(int profit) { return Saturate(int64_t{profit} * IncomeMultiplier()); }

// Both calls of Finite are needed: the inner one makes the stored double fit a float, and the
// outer one catches a product that grows past it, such as 3e38 times 2.
float Scaled(double profit) { return Finite(Finite(profit) * static_cast<float>(IncomeMultiplier())); }

}  // namespace

void RemoteConfigManager::OnStart() {
    // A duplicate that did not become the instance must not subscribe as well.
    if (Instance() != Ref(this)) return;
    Services::GetTuning().SubscribeInitialized({this, &RemoteConfigManager::OnTuningInitialized});
}

void RemoteConfigManager::OnTuningInitialized() {
    // Waits for initialization because the choice between 100 and 200 depends on a tuned value.
    // Index 0 is restaurant 1.
    PlayerPrefsManager::Instance()->areasMaxProgress[0] =
        Rest1HasOnly2Zones() ? ProgressOfTwoZones : ProgressOfAllZones;
}

// A TUNING_KEY row expands to nothing here, so it gets no generated getter; a TUNING_VALUE row
// becomes one that reads DVR and converts the result.
#define TUNING_KEY(Stored, key, Property, fallback, range)
#define TUNING_VALUE(Stored, key, Property, Facade, fallback, range) \
    auto RemoteConfigManager::Facade() const->Read<Stored> { return Converted(DVR::Property()); }
#include "tuning/TuningKeys.def"

std::vector<int> RemoteConfigManager::RestaurantsOrder() const {
    std::vector<int> order = IntList::Parse(DVR::RestaurantsOrder());
    // Only a text without any integer brings in the default; the range of the numbers is not
    // checked here.
    return !order.empty() ? order : IntList::Parse(DVR::Defaults::RestaurantsOrder);
}

std::vector<int> RemoteConfigManager::DayIntervals() const {
    return Cooldowns(DVR::DayCooldown(), DVR::Defaults::DayCooldown);
}

std::vector<int> RemoteConfigManager::DustyFloorIntervals() const {
    return Cooldowns(DVR::DustyFloorCooldown(), DVR::Defaults::DustyFloorCooldown);
}

std::vector<int> RemoteConfigManager::BarCleanerRequestInterval() const {
    return Cooldowns(DVR::BarCleanerRequestCooldown(), DVR::Defaults::BarCleanerRequestCooldown);
}

std::vector<int> RemoteConfigManager::ConvertStrToIntArray(std::string_view str, char delimiter) const {
    return IntList::Parse(str, delimiter);
}

PriceList RemoteConfigManager::GetPlayerUpgradeCost(Type upgradeType) const {
    return Prices(Pick(PlayerTracks, upgradeType));
}

PriceList RemoteConfigManager::GetCleanerUpgradeCost(Type upgradeType) const {
    return Prices(Pick(CleanerTracks, upgradeType));
}

PriceList RemoteConfigManager::GetCustomerUpgradeCost(Type upgradeType) const {
    return Prices(Pick(CustomerTracks, upgradeType));
}

PriceList RemoteConfigManager::GetCleanBotUpgradeCost(Type upgradeType) const {
    return Prices(Pick(CleanBotTracks, upgradeType));
}

PriceList RemoteConfigManager::GetProducerUpgradeCost(ProducerName name, Type upgradeType) const {
    // The upgrade type matters only for the three machines; special food and the bar cleaner have
    // one list each, whatever type is asked for.
    switch (name) {
        case ProducerName::SpecialFood: return Prices(Pick(SpecialFoodPrices));
        // Uses restaurant 1's key in whichever area the player is.
        case ProducerName::BarCleaner: return Prices(DVR::Rest1BarCleanerUpgradeCost);
        case ProducerName::SodaMachine:
            return MachinePrices(upgradeType, DVR::Rest2ExtraFoodUpgradeCapacityCost,
                                 DVR::Rest2ExtraFoodUpgradeSpeedCost);
        case ProducerName::DonutMachine:
            return MachinePrices(upgradeType, DVR::Rest3ExtraFoodUpgradeCapacityCost,
                                 DVR::Rest3ExtraFoodUpgradeSpeedCost);
        case ProducerName::FrenchFriesMachine:
            return MachinePrices(upgradeType, DVR::Rest4ExtraFoodUpgradeCapacityCost,
                                 DVR::Rest4ExtraFoodUpgradeSpeedCost);
    }
    // Reached only by a value that is none of the named producers.
    return std::nullopt;
}

int RemoteConfigManager::GetPlayerMaxUpgradeLevel(Type upgradeType) const {
    return MaxLevel(Pick(PlayerTracks, upgradeType));
}

int RemoteConfigManager::GetCleanerMaxUpgradeLevel(Type upgradeType) const {
    return MaxLevel(Pick(CleanerTracks, upgradeType));
}

int RemoteConfigManager::GetCustomerMaxUpgradeLevel(Type upgradeType) const {
    return MaxLevel(Pick(CustomerTracks, upgradeType));
}

int RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Type upgradeType) const {
    return MaxLevel(Pick(CleanBotTracks, upgradeType));
}

// A stored 5 with an income multiplier of 3 gives 15; the multiplier is read anew at each call, so
// the result follows the current area.
int RemoteConfigManager::GetPlayerBaseProfit() const { return Scaled(DVR::Rest1PlayerBaseProfit()); }
int RemoteConfigManager::GetPlayerUpgradeProfitFactor() const { return Scaled(DVR::Rest1PlayerUpgradeProfitFactor()); }
int RemoteConfigManager::GetCustomerBaseProfit() const { return Scaled(DVR::Rest1CustomerBaseProfit()); }
int RemoteConfigManager::GetCustomerUpgradeProfitFactor() const {
    return Scaled(DVR::Rest1CustomerUpgradeProfitFactor());
}
float RemoteConfigManager::GetCleanerBaseProfit() const { return Scaled(DVR::Rest1CleanerBaseProfit()); }
float RemoteConfigManager::GetCleanerUpgradeProfitFactor() const {
    return Scaled(DVR::Rest1CleanerUpgradeProfitFactor());
}

}  // namespace game
