#pragma once

#include "core/Game.h"

namespace game {

/// The reward for a completed area. It starts hidden and serves once. The scene binds `buttonCollect`.
class FreeRewardPanel final : public Component {
public:
    Ref<Text> txtRewardAmount;
    Ref<Button> buttonCollect;

    int RewardAmount() const { return rewardAmount; }
    /// Before it is shown.
    void InitRewardAmount(int amount);
    void OnCollectButtonClicked();

private:
    void OnStart() override;
    void Destroy();

    int rewardAmount = 0;
};

}  // namespace game
