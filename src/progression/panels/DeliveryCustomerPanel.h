#pragma once

#include <memory>

#include "core/Game.h"

namespace game {

/// The delivery customer's order, and its reward once it is full. It starts hidden, and is shown while the player
/// stands at the counter, so it must not block the joystick. The scene binds `getButton` to `OnGetButton(false)` and
/// `get2xButton` to `On2xGetButton`.
class DeliveryCustomerPanel final : public Component {
public:
    Ref<Image> progressFill;
    Ref<Text> orderCount;
    Ref<Text> rewardMoney;
    Ref<Button> getButton, get2xButton;

    /// Pays only while the customer awaits it.
    void OnGetButton(bool is2x);
    void On2xGetButton();

private:
    void OnEnable() override;
    void OnFrame() override;

    bool Collect(bool is2x);
    void OnRewardAd();

    int reward = 0;
    bool rvEventSent = false;
    /// Deliveries paid so far. An advertisement's reply that outlives the scene tells by it whether its own was.
    std::shared_ptr<int> payments = std::make_shared<int>(0);
};

}  // namespace game
