#pragma once

#include "progression/upgrades/WorkerUpgradeModel.h"

namespace game {

class Assistant;

/// The upgrade levels of one character, the player or an assistant. The name of its object is part of the save keys.
class UpgradeManager final : public WorkerUpgradeModel {
public:
    int maxTotalLevel = 4;
    Ref<ParticleSystem> upgradeVFX;
    /// What the camera visits on a whole-level raise.
    Ref<Object> movingObject;
    bool isMainCharacter = false;

    UpgradeManager();

    int StackCount() const;
    float Speed() const;
    float Profit() const;
    float WashingTime() const;

    void UpgradeWashTimeWithMoney() { UpgradeWithMoney(Stat::Wash); }
    /// A whole level, shown off with a camera visit.
    void UpgradeLevel();
    void ResumeAgent();

private:
    static const Family Characters;

    void OnCreate() override;
    std::optional<QuestType> AdvancedQuest() const override;
    bool InterstitialFollows(Stat bought) const override;
    void OnCameraArrived();

    Ref<NavAgent> agent;
    Ref<Assistant> assistant;
};

}  // namespace game
