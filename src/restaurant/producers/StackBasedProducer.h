#pragma once

#include "core/Game.h"
#include "core/Instanced.h"
#include "restaurant/producers/LevelledProducer.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

/// The spray supply: holds one item for each level, and refills in one batch some time after an item was taken.
class StackBasedProducer final : public Instanced<StackBasedProducer, LevelledProducer> {
public:
    float generatorInterval = 20;
    /// One stand for each level.
    std::vector<Ref<Object>> bases;
    Event<> OnUpgradeProducerEvent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const char* KeySuffix() const override { return "_Producer_Level"; }
    RemoteConfigManager::UpgradeTypeEnum PricedAs() const override {
        return RemoteConfigManager::UpgradeTypeEnum::Stack;
    }
    void OnLevelRaised() override;

    void ApplyLevel();
    Routine Refill();
};

}  // namespace game
