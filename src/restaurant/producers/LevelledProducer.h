#pragma once

#include <vector>

#include "restaurant/building/FixtureLevel.h"
#include "restaurant/producers/IProducer.h"
#include "restaurant/producers/ItemSource.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

/// A producer with one saved level, keyed by its object's name.
class LevelledProducer : public ItemSource, public IProducer {
public:
    /// A level for which the price list has no entry is the maximum too.
    int maxUpgradeLevel = 0;
    RemoteConfigManager::ProducerName producerName{};

    int Level() const override { return SavedLevel().Value(); }
    void SetLevel(int level) override { SavedLevel().Set(level); }
    void UpgradeLevel() override;
    std::vector<int> LevelCosts() const override;
    int MaxUpgradeLevel() const override { return SavedLevel().Maximum(); }

private:
    virtual const char* KeySuffix() const = 0;
    virtual RemoteConfigManager::UpgradeTypeEnum PricedAs() const = 0;
    virtual void OnLevelRaised() = 0;

    FixtureLevel SavedLevel() const;
};

}  // namespace game
