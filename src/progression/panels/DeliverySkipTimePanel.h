#pragma once

#include "progression/panels/GamePanel.h"

namespace game {

/// Offers to call the next delivery customer now. It starts hidden; the scene binds both methods.
class DeliverySkipTimePanel final : public GamePanel {
public:
    Ref<Object> btnNoThanks;
    Ref<Text> timerText;

    DeliverySkipTimePanel();

    void OnSkipTime();
    void OnNoThanks() { Hide(); }

private:
    void OnShown() override;
    void OnFrame() override;
    void ActiveNoThanks();
    void OnRewardAd();
};

}  // namespace game
