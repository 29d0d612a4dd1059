#pragma once

#include "core/Game.h"

namespace game {

/// A window for one received reward, which goes under its descendant "Content". `DailyRewardManager` binds the button.
class ClaimedRewardPopup final : public Component {
public:
    Ref<Button> claimButton;
    Ref<ParticleSystem> VFX;

    void InitAfterShow();
};

}  // namespace game
