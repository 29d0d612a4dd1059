#pragma once

#include "restaurant/building/RewardSpot.h"

namespace game {

/// A booster spot: opens its offer as soon as the player stands still on it.
class BuilderBooster final : public RewardSpot {
private:
    void OnFrame() override {
        if (PlayerStandsHere()) Grant();
    }
};

}  // namespace game
