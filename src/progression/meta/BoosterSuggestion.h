#pragma once

#include "core/Game.h"
#include "progression/meta/BoosterType.h"
#include "restaurant/building/IAd.h"

namespace game {

/// A booster or free money lying in the restaurant for a while. A `BuilderBooster` trigger on or under its object opens
/// the booster panel.
class BoosterSuggestion final : public Component, public IAd {
public:
    BoosterType type = BoosterType::Skateboard;
    /// Set when a free-money pickup is dropped.
    int freeMoneyValue = 0;
    int activeSeconds = 30;
    /// Only free money needs one.
    Ref<Text> txtMoneyValue;

    void Init();
    void RewardAction() override;

private:
    void OnFrame() override;

    float timerTick = 0;
};

}  // namespace game
