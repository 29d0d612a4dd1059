#pragma once

#include "core/Instanced.h"
#include "restaurant/producers/LevelledProducer.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

/// The delivery table, which works faster with each level. It is on its block's object or under it.
class TimeBasedProducer final : public Instanced<TimeBasedProducer, LevelledProducer> {
public:
    float baseGeneratorInterval = 3.5f;
    /// The seconds that each level saves.
    float levelFactor = 0.6f;
    int capacity = 5;

    bool IsBuilt() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { Work(generatorInterval); }

    const char* KeySuffix() const override { return "_DelProducer_Level"; }
    RemoteConfigManager::UpgradeTypeEnum PricedAs() const override {
        return RemoteConfigManager::UpgradeTypeEnum::Speed;
    }
    void OnLevelRaised() override;

    float generatorInterval = 0;
};

}  // namespace game
