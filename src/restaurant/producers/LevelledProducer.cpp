#include "restaurant/producers/LevelledProducer.h"

#include <algorithm>

namespace game {

std::vector<int> LevelledProducer::LevelCosts() const {
    return RemoteConfigManager::Instance()
        ->GetProducerUpgradeCost(producerName, PricedAs())
        .value_or(std::vector<int>());
}

// Three prices lead to level 4 at most, so a `maxUpgradeLevel` of 10 gives 4 and one of 2 gives 2.
FixtureLevel LevelledProducer::SavedLevel() const {
    return {Owner()->name + KeySuffix(), std::min(maxUpgradeLevel, static_cast<int>(LevelCosts().size()) + 1)};
}

void LevelledProducer::UpgradeLevel() {
    // `OnLevelRaised` does not run at the maximum.
    if (SavedLevel().Raise()) OnLevelRaised();
}

}  // namespace game
