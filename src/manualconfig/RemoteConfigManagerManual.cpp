/*
 * Answers price and profit lookups for the current restaurant out of the preferences, and turns
 * integer lists into the text they are stored as and back. Most price lookups pass through
 * `Prices` to `PricesHere`, which builds a property's name from the restaurant's number and finds
 * its getter in a table. Profits are restaurant 1's, times a multiplier of the current one. Each
 * lookup reads the preferences anew, so a freshly stored value counts from the next call.
 */
#include "manualconfig/RemoteConfigManagerManual.h"

#include <array>
#include <limits>
#include <map>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"

namespace game {
namespace {

using Store = RemoteConfigManagerManual;

constexpr int StarsOfTwoZones = 100;
constexpr int StarsOfThreeZones = 200;

// Areas count from 0, restaurants from 1. The area is widened before the addition, so that the sum
// cannot overflow.
int64_t RestaurantNumber() { return static_cast<int64_t>(GameManager::Instance()->CurrentArea()) + 1; }

/// The list "R<restaurant><upgrade>Cost", if the table has one.
Store::PriceList PricesHere(std::string_view upgrade) {
    // Holds the getters and not their lists, so the table is built once while the prices stay
    // current. Rows that are no list expand to nothing.
    static const std::map<std::string, std::vector<int> (*)()> lists{
#define MANUAL_VALUE(Type, Property, savedKey, answerKey, fallback)
#define MANUAL_LIST(Property, savedKey, answerKey, fallback) {#Property, Store::Property},
#include "manualconfig/ManualValues.def"
    };
    // In area 1, "PlayerStack" becomes "R2PlayerStackCost". A property that is renamed in the
    // table of values is no longer found here, and its upgrade then counts as one that does not
    // exist.
    const auto list = lists.find(fmt::format("R{}{}Cost", RestaurantNumber(), upgrade));
    return list == lists.end() ? Store::PriceList() : list->second();
}

}  // namespace

void Store::OnStart() {
    // A copy that did not become the instance must not touch the progress.
    if (Instance() == Ref(this)) ApplyZoneCount();
}

void Store::ApplyZoneCount() {
    PlayerPrefsManager::Instance()->areasMaxProgress[0] = Rest1HasOnly2Zones() ? StarsOfTwoZones : StarsOfThreeZones;
}

std::vector<int> Store::ReadList(const char* key, const char* fallback) {
    return IntList::Parse(Prefs::GetString(key, fallback));
}

void Store::WriteList(const char* key, const std::vector<int>& list) {
    Prefs::SetString(key, ConvertIntArrayToStr(list, {&IntList::Separator, 1}));
}

std::string Store::ConvertIntArrayToStr(const std::vector<int>& intArray, std::string_view delimiter) {
    return fmt::to_string(fmt::join(intArray, delimiter));
}

void Store::ConvertStrArrayToInt(std::span<const std::string> versionsStr, std::vector<int>& versions) {
    for (const std::string& text : versionsStr) {
        if (const auto number = ParseInt(text)) versions.push_back(*number);
    }
}

Store::PriceList Store::Prices(std::string_view who, UpgradeTypeEnum upgradeType) {
    // In the order of `UpgradeTypeEnum`, whose value is the index.
    constexpr std::array Names{"Stack", "Speed", "Profit", "Wash", "Range", "ActiveTime"};
    const auto index = static_cast<size_t>(upgradeType);
    return index < Names.size() ? PricesHere(fmt::format("{}{}", who, Names[index])) : std::nullopt;
}

Store::PriceList Store::GetProducerUpgradeCost(ProducerName name, UpgradeTypeEnum upgradeType) {
    // Takes the getters uncalled, so only the list that is asked for gets read.
    const auto machine = [upgradeType](auto stack, auto speed) -> PriceList {
        if (upgradeType == UpgradeTypeEnum::Stack) return stack();
        if (upgradeType == UpgradeTypeEnum::Speed) return speed();
        return std::nullopt;
    };
    switch (name) {
        case ProducerName::SpecialFood: return PricesHere("SpecialFoodUpgrade");
        // One list serves whatever upgrade type is asked for.
        case ProducerName::BarCleaner: return R1BarCleanerUpgradeCost();
        case ProducerName::SodaMachine: return machine(R2SodaMachineUpgradeStackCost, R2SodaMachineUpgradeSpeedCost);
        case ProducerName::DonutMachine:
            return machine(R3FrenchFriesMachineUpgradeStackCost, R3FrenshFriesMachineUpgradeSpeedCost);
        case ProducerName::FrenchFriesMachine:
            return machine(R4DonutMachineUpgradeStackCost, R4DonutMachineUpgradeSpeedCost);
    }
    return std::nullopt;
}

int Store::IncomeMultiplier() {
    switch (RestaurantNumber()) {
        case 1: return 1;
        case 2: return R2IncomeMultiplier();
        case 3: return R3IncomeMultiplier();
        case 4: return R4IncomeMultiplier();
        default: return 0;
    }
}

// Multiplied in 64 bits, where two 32-bit factors cannot overflow: 2,000,000,000 times 3 is cut to
// 2,147,483,647 only at the end.
int Store::Scaled(int profit) { return Saturate(int64_t{profit} * IncomeMultiplier()); }

float Store::Scaled(float profit) {
    using Limits = std::numeric_limits<float>;
    // A product too large for a float is infinite, and becomes the largest finite one.
    return std::clamp(profit * static_cast<float>(IncomeMultiplier()), Limits::lowest(), Limits::max());
}

}  // namespace game
