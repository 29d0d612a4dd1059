#pragma once

#include "core/Game.h"
#include "restaurant/building/RewardSpot.h"

namespace game {

/// A gift spot: a second of standing grants the reward, and the spot's object is destroyed.
class BuilderAd final : public RewardSpot {
public:
    /// Starts empty.
    Ref<Image> progressImage;

private:
    void OnFrame() override;
    void OnPlayerLeft() override;
};

}  // namespace game
