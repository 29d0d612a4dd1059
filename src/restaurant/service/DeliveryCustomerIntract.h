#pragma once

#include "core/Game.h"

namespace game {

/// A trigger at the delivery counter, which shows the order's panel while the collider tagged "StackFront" is in it.
class DeliveryCustomerIntract final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace game
